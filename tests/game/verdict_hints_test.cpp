// The rewarded unlocks in the investigation: the two hints, the answer
// bought after a wrong verdict, and an evidence item, each behind a video of
// the simulated ad network.
#include "verdict_fixture.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

using test::kDialog;
using test::kGameOver;
using test::kHint;
using test::kParts;

// A hint slot shows its frame once bought or its video button while on offer. It can also show
// neither: slot 2 stays that way until hint 1 is bought.
struct Hints : test::VerdictFixture {
    void OpenHintsFromTheQuestion() {
        Tap(nodes::kSuiriButton);
        Tap(test::kSuiri + "Hint");
        ASSERT_TRUE(Shown(nodes::Panel(CasePanel::Hint)));
    }
    // Needs the hint panel open and slot n on offer. By the time it returns the reward has
    // arrived, so the slot can be checked at once. A failed assertion in here leaves this helper,
    // not the calling test.
    void BuyHint(int n) {
        Tap(kHint + "Slot" + std::to_string(n) + "/Video");
        ASSERT_EQ(TextOf(kDialog + "Message"), "動画を視聴して\nヒントを見ますか？");
        ASSERT_EQ(OpenQuestion(), 6);
        Tap(kDialog + "Yes");
        WatchVideo();
    }
    bool Revealed(int n) { return Shown(kHint + "Slot" + std::to_string(n) + "/Frame"); }
    bool Offered(int n) { return Shown(kHint + "Slot" + std::to_string(n) + "/Video"); }
};

TEST_F(Hints, HintOneThenHintTwoByVideoStayOpenAfterARetryUntilTheCaseIsClosed) {
    Investigated(7);
    ASSERT_TRUE(Enter(7));
    OpenHintsFromTheQuestion();
    EXPECT_TRUE(Offered(1));
    EXPECT_FALSE(Offered(2));
    EXPECT_FALSE(Revealed(1));
    BuyHint(1);
    EXPECT_TRUE(Revealed(1));
    EXPECT_FALSE(Offered(1));
    EXPECT_TRUE(Offered(2));
    EXPECT_EQ(TextOf(kHint + "Slot1/Frame/Text"), Manager()->stageData.hint[0]);
    BuyHint(2);
    EXPECT_TRUE(Revealed(2));
    EXPECT_FALSE(Offered(2));
    EXPECT_EQ(TextOf(kHint + "Slot2/Frame/Text"), Manager()->stageData.hint[1]);

    // The question panel is still open beneath the hints, so the wrong answer can be given without
    // opening it again.
    Tap(kHint + "Close");
    AnswerWrong();
    // 3.5 s of suspense, after which the wrong-answer panel and its retry button are up.
    h.RunFrames(210);
    Tap(kGameOver + "Retry");
    ASSERT_TRUE(RunThroughLoading("GamePlayScene"));
    CloseOutline();
    OpenHintsFromTheQuestion();
    EXPECT_TRUE(Revealed(1)) << "bought in this run";
    EXPECT_TRUE(Revealed(2));
    EXPECT_FALSE(Offered(1));
    EXPECT_FALSE(Offered(2));
    EXPECT_EQ(TextOf(kHint + "Slot2/Frame/Text"), Manager()->stageData.hint[1]);

    Tap(kHint + "Close");
    Tap(test::kSuiri + "Close");
    AnswerRight();
    h.RunFrames(510);
    ASSERT_EQ(Closed()->view_type, ClearView::kExplanationPage);
    // Closing the case wiped its finds and its read list, so they are stored again before the
    // replay. The hints are not, and must be back to the first offer alone.
    Investigated(7);
    ASSERT_TRUE(Enter(7));  // a replay of the closed case
    OpenHintsFromTheQuestion();
    EXPECT_FALSE(Revealed(1));
    EXPECT_FALSE(Revealed(2));
    EXPECT_TRUE(Offered(1));
    EXPECT_FALSE(Offered(2));
}

TEST_F(Hints, OnlyTheFirstHintBoughtStaysOpenAcrossAVisitWithTheSecondStillOffered) {
    Investigated(7);
    ASSERT_TRUE(Enter(7));
    OpenHintsFromTheQuestion();
    BuyHint(1);
    // Case 7 is left without being closed. Its bought hint must not show in case 8, yet must still
    // be there on the way back.
    Investigated(8);
    ASSERT_TRUE(Enter(8));
    OpenHintsFromTheQuestion();
    EXPECT_FALSE(Revealed(1)) << "another case's hints";
    Investigated(7);
    ASSERT_TRUE(Enter(7));
    OpenHintsFromTheQuestion();
    EXPECT_TRUE(Revealed(1));
    EXPECT_TRUE(Offered(2));
    EXPECT_FALSE(Revealed(2));
}

TEST_F(Hints, WithoutAVideoTheQuestionIsAskedAndAYesChangesNothing) {
    // Set before the case is entered, so no rewarded video can load while it is played.
    ads->Behaviour(engine::ads::AdFormat::Rewarded).fill = false;
    Investigated(7);
    ASSERT_TRUE(Enter(7));
    OpenHintsFromTheQuestion();
    Tap(kHint + "Slot1/Video");
    Tap(kDialog + "Yes");
    // Time for a late answer from the network. The slot must still be on offer, not revealed and
    // not lost.
    h.RunFrames(3);
    EXPECT_FALSE(Revealed(1));
    EXPECT_TRUE(Offered(1));
}

TEST_F(Hints, BuyingTheAnswerOfStageFiveClosesTheCaseLikeARightVerdict) {
    Investigated(5);
    ASSERT_TRUE(Enter(5));
    AnswerWrong();
    h.RunFrames(210);
    Tap(kGameOver + "Answer");
    EXPECT_EQ(TextOf(kDialog + "Message"), "動画を視聴して\n答えを見ますか？");
    EXPECT_EQ(OpenQuestion(), 5);
    Tap(kDialog + "Yes");
    WatchVideo();  // the reward arrives in this frame: the reveal starts
    // Clears the sounds of the lost verdict and of the taps, since the list is later compared as a
    // whole and must hold the success alone.
    audio->ClearEvents();
    // The reveal has the same 3.5 s suspense as a verdict. Until it ends, the wrong-answer panel
    // stays and nothing is stored.
    h.RunFrames(209);
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::GameOver)));
    EXPECT_EQ(Get(Const::ClearKey(5)), 0);
    h.RunFrames(1);  // 3.5 s
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::GameOver)));
    EXPECT_TRUE(Shown(test::kClear + "FirstView"));
    EXPECT_TRUE(Shown(nodes::kEffectCanvas));
    EXPECT_EQ(Get(Const::ClearKey(5)), 5);
    EXPECT_EQ(OneShots(), std::vector<std::string>{"success"});
    const StageData& d = Manager()->stageData;
    EXPECT_EQ(h.Find(test::kClear + "DoukiView/Portrait/Back/Picture")->GetComponent<engine::Image>()->sprite.path,
              "Quest/Chara/C05_" + Const::TwoDigits(d.hannin));
    // 210 + 300 = 510 frames from the reward to the explanation, the same 8.5 s as after a right
    // verdict.
    h.RunFrames(299);
    EXPECT_EQ(Closed()->view_type, ClearView::kNoPage);
    h.RunFrames(1);  // 5 s later
    EXPECT_EQ(Closed()->view_type, ClearView::kExplanationPage);
    EXPECT_EQ(TextOf(test::kClear + "DoukiView/Sheet/Scroll/Text"), d.kaisetsu);
}

TEST_F(Hints, UnlockingTheLastMissingItemShowsTheSuspectsButton) {
    // Leaves out index 2, which is slot 3 on screen and item03 in the picture's name. The read
    // list is not set, since the suspects button depends on the finds.
    for (int i : {0, 1, 3}) Set(Const::ItemKey(7, i), 1);
    ASSERT_TRUE(Enter(7));
    h.RunFrames(2);  // the first video is loaded
    EXPECT_FALSE(Shown(nodes::kYougishaButton));
    Tap(nodes::Slot(3));
    ASSERT_EQ(TextOf(kDialog + "Message"), "動画を視聴して\n現場アイテムを入手しますか？");
    Tap(kDialog + "Yes");
    WatchVideo();
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Item)));
    // The find is written to the store as well as shown, so it outlasts this visit.
    EXPECT_EQ(Get(Const::ItemKey(7, 2)), 1);
    EXPECT_EQ(h.Find(nodes::Slot(3))->GetComponent<engine::Image>()->sprite.path, "Quest/Item/Q07_item03");
    EXPECT_TRUE(Shown(nodes::kYougishaButton));
}

}  // namespace
