// The deduction and its verdict on real cases: the question panel's
// choice, the culprit cards (two culprits in case 40), the confirmation
// question and the timed verdict sequence.
#include <algorithm>

#include "investigation/YougishaView.h"
#include "menus/CheckDialog.h"
#include "scenes/GamePlayNodes.h"
#include "ui/Style.h"
#include "verdict_fixture.h"

namespace nodes = play_nodes;

namespace {

using test::kCulprit;
using test::kDialog;
using test::kGameOver;
using test::kParts;
using test::kSuiri;

// "Chosen" in the game's palette: night blue behind the picked answer, a
// brass frame round a picked suspect.
constexpr engine::Color kChosen = style::ChosenFill, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1},
                        kFramed = style::ChosenFrame;
// Tests step 209 frames, check that nothing has happened yet, then run one more, so a verdict that
// comes a single frame early or late fails.
constexpr int kSuspenseFrames = 210;  // 3.5 s at the headless clock's 1/60 s

// Suspects and candidates are numbered from 1 here, as on the panels, while the record keeps them
// in arrays counted from 0. Both lookups subtract one, so Name(4) reads yougishas[3]. Passing 0,
// which the views use for "nothing picked", would read before the start of the array.
struct Deduction : test::VerdictFixture {
    int Count(const std::string& clip) {
        // Exact name matches among the one-shots the recorder still holds. A test that wants the
        // sounds of one stretch clears the recorder first.
        auto shots = OneShots();
        return static_cast<int>(std::count(shots.begin(), shots.end(), clip));
    }
    std::string Name(int suspect) { return Manager()->stageData.yougishas[suspect - 1].name; }
    std::string Candidate(int no) { return Manager()->stageData.suiri->kouho[no - 1]; }
};

TEST_F(Deduction, TheChosenCandidateTakesTheChosenColourWithWhiteTextAndBringsTheNextButton) {
    // The finds and the read list go into the store before the scene is entered, because the test
    // goes straight to the deduction button.
    Investigated(7);
    ASSERT_TRUE(Enter(7));
    Tap(nodes::kSuiriButton);
    EXPECT_EQ(TextOf(kSuiri + "QuestionSlip/Question"), Manager()->stageData.suiri->question);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(TextOf(kSuiri + "Edge" + std::to_string(k) + "/Kouho" + std::to_string(k) + "/Text"), Candidate(k));
    EXPECT_FALSE(Shown(kSuiri + "Next"));

    // Two picks in a row: the second has to replace the first. Candidate 1 must be back to black
    // on white afterwards, not left coloured beside candidate 2.
    Tap(kSuiri + "Edge1/Kouho1");
    Tap(kSuiri + "Edge2/Kouho2");
    struct Expect {
        int k;
        engine::Color back, text;
    } expect[] = {{1, kWhite, kBlack}, {2, kChosen, kWhite}, {3, kWhite, kBlack}};
    for (const Expect& e : expect) {
        std::string b = kSuiri + "Edge" + std::to_string(e.k) + "/Kouho" + std::to_string(e.k);
        EXPECT_EQ(ColorOf(b), e.back) << e.k;
        EXPECT_EQ(ColorOf(b + "/Text"), e.text) << e.k;
    }
    EXPECT_TRUE(Shown(kSuiri + "Next"));
    // The id counts from 1; 0 means that no candidate is picked.
    EXPECT_EQ(h.engine.FindObjectOfType<SuiriView>()->GetKouhoId(), 2);
}

// The panel is never opened in this test: its texts must already fit the case once the scene is
// up. For the same reason the count is checked by its own active flag.
TEST_F(Deduction, TheCulpritPanelStatesTheCasesRuleOneCulpritOrTwoWithACount) {
    const struct {
        int stage;
        const char* heading;
        const char* rule;
        bool count;
    } cases[] = {{7, "犯人を指名せよ", "カードをタップして証言を確かめ、犯人を選ぼう", false},
                 {40, "犯人を2人指名せよ", "カードをタップして証言を確かめ、犯人を2人選ぼう", true}};
    // Case 40 is entered straight from case 7, so the second round also shows that the two-culprit
    // wording replaces the single one.
    for (const auto& c : cases) {
        ASSERT_TRUE(Enter(c.stage));
        EXPECT_EQ(TextOf(kCulprit + "Card/Heading"), c.heading) << c.stage;
        EXPECT_EQ(TextOf(kCulprit + "Card/How"), c.rule) << c.stage;
        EXPECT_EQ(h.Find(kCulprit + "Card/Count")->ActiveSelf(), c.count) << c.stage;
    }
}

// The views' methods are called directly, since the panels have no control that would send such a
// number. Items count from 0, so -1 and 4 lie just outside the four slots. Suspects and candidates
// count from 1, so with three of each the nearest bad numbers are 0 and 4.
TEST_F(Deduction, NumbersOutOfRangeAreIgnoredByEverySelection) {
    Investigated(7);  // three suspects
    ASSERT_TRUE(Enter(7));
    // Gives the simulated network a few frames to load the rewarded video; the fixture sets its
    // latency to zero. Without a video ready, the closed dialog below would prove less.
    h.RunFrames(5);
    ASSERT_TRUE(GameManager::Instance()->CheckReward()) << "a video is ready, so a real slot would ask";
    const std::string kYougi = nodes::Panel(CasePanel::Yougisha) + "/";
    ClearSounds();
    for (int id : {-1, 4}) Manager()->TapBottomItem(id);
    EXPECT_FALSE(Manager()->checkDialog->IsOpen()) << "no video question for a slot that is not there";
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Item)));

    Tap(nodes::kYougishaButton);
    auto* suspects = h.engine.FindObjectOfType<YougishaView>();
    ClearSounds();
    for (int id : {0, 4}) suspects->SelectKouho(id);
    EXPECT_EQ(suspects->select_kouho, 0);
    EXPECT_FALSE(Shown(kYougi + "Detail"));
    Tap(kYougi + "Card/Close");

    Tap(nodes::kSuiriButton);
    auto* question = h.engine.FindObjectOfType<SuiriView>();
    // Cleared after the tap that opened the panel, so that Taps() counts what the two ignored
    // calls sound and nothing earlier.
    ClearSounds();
    for (int id : {0, 4}) question->SelectKouho(id);
    EXPECT_EQ(question->GetKouhoId(), 0);
    EXPECT_FALSE(Shown(kSuiri + "Next"));
    EXPECT_EQ(Taps(), 0);

    // A valid pick is needed to reach the culprit panel, because the next button stays hidden
    // without one. The question panel is already open, so the helper skips its opening tap.
    PickCandidate(1);
    ClearSounds();
    for (int id : {0, 4}) Culprits()->SelectKouho(id);
    EXPECT_EQ(Culprits()->select_kouho_pre, 0);
    EXPECT_FALSE(Shown(kCulprit + "Detail"));
    EXPECT_EQ(Taps(), 0) << "an ignored number sounds no tap";
}

TEST_F(Deduction, RightAnswerWithTheWrongCulpritFailsAfterTheSuspense) {
    Investigated(7);
    ASSERT_TRUE(Enter(7));
    const StageData& d = Manager()->stageData;
    // Steps to the next of the three suspects and wraps round: 1 gives 2, 2 gives 3, 3 gives 1.
    // The result is in range and never the culprit, whoever the record names.
    const int wrong = d.hannin % 3 + 1;
    PickCandidate(d.suiri->answer);
    Decide(wrong);
    EXPECT_EQ(ColorOf(SuspectButton(wrong)), kFramed);
    Tap(kCulprit + "Card/Next");
    // With one culprit the line has no number; case 40 writes 犯人1 and 犯人2 instead.
    EXPECT_EQ(TextOf(kDialog + "Message"), "推理：" + Candidate(d.suiri->answer) + "\n犯人：" + Name(wrong) +
                                               "\nこの内容でよろしいですか？");
    EXPECT_EQ(OpenQuestion(), 4);
    Tap(kDialog + "Yes");
    // Frame 209 after the yes: neither the panel nor its sound may come before the suspense is
    // over.
    h.RunFrames(kSuspenseFrames - 1);
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::GameOver)));
    EXPECT_EQ(Count("failed"), 0);
    h.RunFrames(1);
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::GameOver)));
    EXPECT_EQ(Count("failed"), 1);
    EXPECT_EQ(Count("success"), 0);
    // A lost case leaves its clear key at 0. A right verdict stores the stage's own number there,
    // as case 12 does further down.
    EXPECT_EQ(Get(Const::ClearKey(7)), 0);
    // The wrong-answer panel swaps the ordinary banner for the rectangle, so both are checked.
    EXPECT_TRUE(RectangleShown());
    EXPECT_FALSE(BannerShown());
}

// Case 40 names two culprits (suspects 1 and 4 in its record).
struct StageForty : Deduction {
    // The base set-up comes first because the store and the scene helpers rely on it. If entering
    // fails, the fatal assertion in SetUp keeps the test body from running on a missing scene.
    void SetUp() override {
        Deduction::SetUp();
        Investigated(40);
        ASSERT_TRUE(Enter(40));
    }
    // Not a plain query: each call runs the clock on by the whole 3.5 s suspense. Call it right
    // after the yes.
    bool Solved() {
        h.RunFrames(kSuspenseFrames);
        return Shown(nodes::Panel(CasePanel::Clear));
    }
};

TEST_F(StageForty, FourThenOneIsRightAndTheConfirmationCountsTheCulpritsInOrder) {
    const StageData& d = Manager()->stageData;
    // The picks below are written as plain numbers, so the test first makes sure that the record
    // still names 1 and 4.
    ASSERT_EQ(d.hannin, 1);
    ASSERT_EQ(d.hannin2, 4);
    PickCandidate(d.suiri->answer);
    // Picked against the record's order. The message must list them as picked, 4 and then 1, while
    // the verdict accepts the pair either way round.
    Decide(4);
    Decide(1);
    Tap(kCulprit + "Card/Next");
    EXPECT_EQ(TextOf(kDialog + "Message"), "推理：" + Candidate(d.suiri->answer) + "\n犯人1：" + Name(4) + "\n犯人2：" +
                                               Name(1) + "\nこの内容でよろしいですか？");
    Tap(kDialog + "Yes");
    EXPECT_TRUE(Solved());
}

TEST_F(StageForty, TheCountShowsHowManyOfTheTwoAreChosenAThirdIsRefusedWithAWordWhyAndOneAloneIsWrong) {
    const StageData& d = Manager()->stageData;
    // Kept from before the first pick, to compare with once the refusal notice has gone.
    const std::string rule = TextOf(kCulprit + "Card/How");
    PickCandidate(d.suiri->answer);
    EXPECT_EQ(TextOf(kCulprit + "Card/Count"), "0/2");
    Decide(1);
    EXPECT_EQ(TextOf(kCulprit + "Card/Count"), "1/2");
    Decide(4);
    EXPECT_EQ(TextOf(kCulprit + "Card/Count"), "2/2");
    Decide(2);  // a third: refused, since a verdict with three is always wrong
    // The list keeps the order of picking, and the refused suspect 2 neither joins it nor pushes
    // anyone out.
    EXPECT_EQ(Culprits()->GetKouhoIds(), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(ColorOf(SuspectButton(2)), kWhite);
    EXPECT_EQ(TextOf(kCulprit + "Card/Count"), "2/2");
    EXPECT_EQ(TextOf(kCulprit + "Card/How"), SuiriView02::kThirdRefused);
    Decide(4);  // taken back: the rule reads as before
    EXPECT_EQ(TextOf(kCulprit + "Card/Count"), "1/2");
    EXPECT_EQ(TextOf(kCulprit + "Card/How"), rule);
    // The next button already works with one suspect chosen, so a half answer can be submitted.
    // Suspect 1 is a real culprit and the candidate is right, yet the verdict is a loss.
    Accuse();  // one alone
    h.RunFrames(kSuspenseFrames);
    // This runs another 210 frames, so the clear panel is still absent 7 s after the yes.
    EXPECT_FALSE(Solved());
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::GameOver)));
}

// One button both chooses and takes back, depending on whether the suspect is in the list when the
// card opens. Its label is what tells the player which it will do.
TEST_F(StageForty, OpeningAChosenSuspectOffersToTakeItBack) {
    PickCandidate(1);
    Decide(2);
    EXPECT_EQ(ColorOf(SuspectButton(2)), kFramed);
    Tap(SuspectButton(2));
    EXPECT_EQ(TextOf(kCulprit + "Detail/Card/Kettei/Label"), "この人物を外す");
    Tap(kCulprit + "Detail/Card/Kettei");
    EXPECT_EQ(ColorOf(SuspectButton(2)), kWhite);
    // The frame and the list are separate state. Both are checked, since a suspect could lose the
    // frame and still count in the verdict.
    EXPECT_TRUE(Culprits()->GetKouhoIds().empty());
    Tap(SuspectButton(2));
    EXPECT_EQ(TextOf(kCulprit + "Detail/Card/Kettei/Label"), "この人物を選ぶ");
}

TEST_F(StageForty, ReopeningThePanelStartsANewListAndShowsItEmpty) {
    const StageData& d = Manager()->stageData;
    PickCandidate(d.suiri->answer);
    Decide(1);
    Decide(4);
    // Closing the culprit panel does not end the deduction: the candidate stays picked, so the
    // next button beneath can open the panel again.
    Tap(kCulprit + "Card/Close");
    Tap(kSuiri + "Next");  // the question panel is still open beneath
    EXPECT_TRUE(Culprits()->GetKouhoIds().empty());
    EXPECT_EQ(ColorOf(SuspectButton(1)), kWhite) << "no frame on a suspect who does not count";
    EXPECT_EQ(ColorOf(SuspectButton(4)), kWhite);
    EXPECT_EQ(TextOf(kCulprit + "Card/Count"), "0/2");
    EXPECT_FALSE(Shown(kCulprit + "Card/Next")) << "nobody to accuse yet";
    // Had the old list survived, these two taps would take the pair back instead of choosing it,
    // and the verdict would fail.
    Decide(4);
    Decide(1);
    Accuse();
    EXPECT_TRUE(Solved());
}

TEST_F(StageForty, DecidingTwiceOnOneSuspectKeepsARightPairRight) {
    const StageData& d = Manager()->stageData;
    PickCandidate(d.suiri->answer);
    Decide(4);
    // The card is opened once and the choice is then called twice. The second call must neither
    // take suspect 1 back, leaving {4}, nor add a duplicate, giving {4, 1, 1}.
    Tap(SuspectButton(1));
    Culprits()->YougishaKettei();  // a double tap on the choose button
    Culprits()->YougishaKettei();
    Tap(kCulprit + "Detail/Card/Close");
    EXPECT_EQ(Culprits()->GetKouhoIds(), (std::vector<int32_t>{4, 1}));
    Accuse();
    EXPECT_TRUE(Solved());
}

TEST_F(Deduction, ARightVerdictFollowsItsTimeline) {
    Investigated(12);
    ASSERT_TRUE(Enter(12));
    // Drops the sounds of entering the case, so the success counted below can only come from this
    // verdict.
    audio->ClearEvents();
    AnswerRight();
    // 0 s: the music fades out and the second cover fades in slowly, catching taps.
    auto* cover2 = h.Find(nodes::kCover2)->GetComponent<engine::Image>();
    EXPECT_TRUE(cover2->raycastTarget);
    h.RunFrames(kSuspenseFrames - 1);
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Clear)));
    // The clear is stored when the verdict falls, not when the player says yes: one frame before
    // 3.5 s the key is still 0.
    EXPECT_EQ(Get(Const::ClearKey(12)), 0);
    h.RunFrames(1);  // 3.5 s
    EXPECT_EQ(Count("success"), 1);
    EXPECT_TRUE(Shown(nodes::kEffectCanvas));
    EXPECT_TRUE(Shown(test::kClear + "FirstView"));
    EXPECT_EQ(Get(Const::ClearKey(12)), 12);
    EXPECT_EQ(Closed()->stagetitle, Manager()->stageData.title);
    // 209 more frames reach 419 in all, the last one on which the effects still show.
    h.RunFrames(kSuspenseFrames - 1);
    EXPECT_TRUE(Shown(nodes::kEffectCanvas));
    h.RunFrames(1);  // 7.0 s
    EXPECT_FALSE(Shown(nodes::kEffectCanvas));
    // The cover goes on catching taps after the effects have gone, until the explanation page
    // opens.
    EXPECT_TRUE(cover2->raycastTarget);
    // 420 + 89 = 509 frames. No page is open yet; the explanation comes on frame 510, which is 8.5
    // s.
    h.RunFrames(89);
    EXPECT_EQ(Closed()->view_type, ClearView::kNoPage);
    h.RunFrames(1);  // 8.5 s
    EXPECT_EQ(Closed()->view_type, ClearView::kExplanationPage);
    EXPECT_TRUE(Shown(test::kClear + "DoukiView"));
    EXPECT_FALSE(Shown(test::kClear + "FirstView"));
    EXPECT_EQ(TextOf(test::kClear + "DoukiView/Heading"), "解説");
    EXPECT_FALSE(cover2->raycastTarget);
}

TEST_F(Deduction, TheSuspenseBeatsWithTheAccusedsPortraitAndKeepsItsLength) {
    const std::string kBeat = nodes::kSuspense;
    Investigated(40);
    ASSERT_TRUE(Enter(40));
    // Suspect 2 is not a culprit in case 40, so this loses whichever candidate is right. The order
    // matters as well: portrait 1 shows suspect 4, picked first, and portrait 2 shows suspect 2.
    Answer(1, {4, 2});
    h.RunFrames(60);  // 1 s in: the cover is dark
    ASSERT_TRUE(h.engine.UI().IsShown(h.Find(kBeat)));
    EXPECT_EQ(h.Find(kBeat + "/Portrait1/Back/Picture")->GetComponent<engine::Image>()->sprite.path,
              "Quest/Chara/C40_04");
    EXPECT_EQ(h.Find(kBeat + "/Portrait2/Back/Picture")->GetComponent<engine::Image>()->sprite.path,
              "Quest/Chara/C40_02");
    // Alive: the portrait swells and settles within one beat.
    float smallest = 10, largest = 0;
    // Samples the scale on each of 60 frames and keeps the extremes. A still portrait would leave
    // no difference between them.
    for (int f = 0; f < 60; ++f) {
        h.RunFrames(1);
        float s = h.Find(kBeat + "/Portrait1")->localScale.x;
        smallest = std::min(smallest, s), largest = std::max(largest, s);
    }
    EXPECT_GT(largest - smallest, 0.03f);
    // 60 + 60 frames have run since the yes, so 89 more make 209, the last frame before the
    // verdict.
    h.RunFrames(kSuspenseFrames - 121);
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::GameOver)));
    h.RunFrames(1);  // 3.5 s, as ever
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::GameOver)));
    h.RunFrames(60);  // the cover has faded out
    EXPECT_FALSE(Shown(kBeat));

    Tap(kGameOver + "Retry");
    ASSERT_TRUE(RunThroughLoading("GamePlayScene"));
    CloseOutline();
    AnswerRight();
    // 210 + 240 = 450 frames, between the end of the effects at 7.0 s and the explanation at 8.5
    // s. The same cover is up again here, but it must not bring the portraits back.
    h.RunFrames(kSuspenseFrames + 240);  // 7.5 s: the quick fade before the explanation
    EXPECT_TRUE(h.engine.UI().IsShown(h.Find(nodes::kCover2)));
    EXPECT_FALSE(Shown(kBeat)) << "only the verdict's suspense beats";
}

}  // namespace
