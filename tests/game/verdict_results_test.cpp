// The case-closed pages and the wrong-answer panel: what a clear records,
// the pages and their banners, and every way out of the two panels.
#include <cmath>
#include <string_view>

#include "engine/text/LineBreak.h"
#include "engine/ui/Text.h"
#include "outreach/ShareLinks.h"
#include "verdict_fixture.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

using test::kClear;
using test::kGameOver;
using test::kParts;

// The sum of the verdict's steps: 210 frames of suspense, 210 of effects and 90 more before the
// page opens.
constexpr int kVerdictFrames = 510;  // 8.5 s: the explanation page is up

// Each helper takes a case to one of its ends and asserts that it got there, so the tests can
// begin from a known page or panel.
struct Results : test::VerdictFixture {
    /// Plays `stage` from a finished investigation to its explanation page.
    void SolveToExplanation(int stage) {
        Investigated(stage);
        ASSERT_TRUE(Enter(stage));
        AnswerRight();
        h.RunFrames(kVerdictFrames);
        ASSERT_EQ(Closed()->view_type, ClearView::kExplanationPage);
    }
    // Must start on the explanation page: the first tap leads to the motive, the second to the
    // final page. From the motive, one tap would already be enough.
    void ToFinalPage() {
        Tap(kClear + "DoukiView/Next");
        Tap(kClear + "DoukiView/Next");
        ASSERT_EQ(Closed()->view_type, ClearView::kFinalPage);
    }
    void FailVerdict(int stage) {
        Investigated(stage);
        ASSERT_TRUE(Enter(stage));
        AnswerWrong();
        // The 3.5 s suspense, to the frame on which the wrong-answer panel appears.
        h.RunFrames(210);
        ASSERT_TRUE(Shown(nodes::Panel(CasePanel::GameOver)));
    }
};

TEST_F(Results, ClearingStageFiveResetsItsProgressAndAReplayStartsEmpty) {
    SolveToExplanation(5);
    EXPECT_EQ(Get(Const::ClearKey(5)), 5);
    // The clear key is the lasting record; the read list and the four finds go back to 0 with the
    // same verdict.
    EXPECT_EQ(Get(Const::YougiWatchKey(5)), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Get(Const::ItemKey(5, i)), 0) << i;
    ToFinalPage();
    Tap(kClear + "ClearPage/StageSelect");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
    // Entered without calling Investigated() first, so the scene is built from what the clear left
    // in the store.
    ASSERT_TRUE(Enter(5));
    for (int i = 1; i <= 4; ++i) {
        auto* slot = h.Find(nodes::Slot(i))->GetComponent<engine::Image>();
        // An item not yet found shows this placeholder picture.
        EXPECT_EQ(slot->sprite.path, "Quest/Item/hatena") << i;
    }
    EXPECT_FALSE(Shown(nodes::kYougishaButton));
    EXPECT_FALSE(Shown(nodes::kSuiriButton));
}

TEST_F(Results, TheTextPagesShowTheCulpritsPictureAndTheirButtonsAndBannersPerPage) {
    SolveToExplanation(12);
    const StageData& d = Manager()->stageData;
    auto* img = h.Find(kClear + "DoukiView/Portrait/Back/Picture")->GetComponent<engine::Image>();
    EXPECT_EQ(img->sprite.path, "Quest/Chara/C12_" + Const::TwoDigits(d.hannin));
    EXPECT_TRUE(img->sprite);
    // What one page should show. The view types do not follow the reading order: the explanation
    // is 2, the motive 1 and the final page 3.
    struct Page {
        int viewType;
        const char* heading;
        bool prev;
        const char* nextLabel;
        bool rectangle;
    };
    auto check = [&](const Page& p) {
        EXPECT_EQ(Closed()->view_type, p.viewType);
        // The heading, the buttons and the text belong to the view shared by the two text pages,
        // so they are not looked at on the final page.
        if (p.viewType != 3) {
            EXPECT_EQ(TextOf(kClear + "DoukiView/Heading"), p.heading);
            EXPECT_EQ(Shown(kClear + "DoukiView/Prev"), p.prev);
            EXPECT_EQ(TextOf(kClear + "DoukiView/Next/Label"), p.nextLabel);
            EXPECT_EQ(TextOf(kClear + "DoukiView/Sheet/Scroll/Text"), p.viewType == 2 ? d.kaisetsu : d.douki);
        }
        EXPECT_EQ(Shown(kClear + "ClearPage"), p.viewType == 3);
        EXPECT_EQ(RectangleShown(), p.rectangle) << p.viewType;
        // Exactly one of the two ad formats is on screen: the banner under the text pages, the
        // rectangle on the final one.
        EXPECT_EQ(BannerShown(), !p.rectangle) << p.viewType;
    };
    const Page explanation{2, "解説", false, "犯行動機へ", false}, motive{1, "犯行動機", true, "次へ", false},
        final{3, "", false, "", true};
    check(explanation);
    Tap(kClear + "DoukiView/Next");
    check(motive);
    // Going back must restore the explanation whole, with its heading, its label and no button
    // back, not just change the text.
    Tap(kClear + "DoukiView/Prev");
    check(explanation);
    Tap(kClear + "DoukiView/Next");
    Tap(kClear + "DoukiView/Next");
    check(final);
    // Called directly, past the buttons, to show that the view itself holds its ground at the last
    // page.
    Closed()->TapNext();  // no way on or back from the final page
    Closed()->TapPrev();
    check(final);
}

TEST_F(Results, ALongExplanationScrollsToItsEnd) {
    SolveToExplanation(12);
    const std::string& k = Manager()->stageData.kaisetsu;
    // Replaces the view's own copy of the text; the call that follows puts it on the page again.
    Closed()->kaisetu = k + "\n\n" + k + "\n\n" + k;  // longer than any case's
    Closed()->GoKaisetsu();
    h.RunFrames(2);  // the text box takes the height of its lines
    auto* text = h.Find(kClear + "DoukiView/Sheet/Scroll/Text")->GetComponent<engine::RectTransform>();
    auto* viewport = h.Find(kClear + "DoukiView/Sheet/Scroll")->GetComponent<engine::RectTransform>();
    // If the text fitted the viewport there would be nothing to scroll, and the check of its end
    // would say nothing.
    ASSERT_GT(text->Size().y, viewport->Size().y);
    auto* scroll = h.Find(kClear + "DoukiView/Sheet/Scroll")->GetComponent<engine::ScrollView>();
    // Far more than the text's height, so the view has to stop by itself with the last line at the
    // bottom edge.
    scroll->MoveContent({0, -100000});
    h.RunFrames(1);
    EXPECT_NEAR(text->ScreenRect().y + text->ScreenRect().h, viewport->ScreenRect().y + viewport->ScreenRect().h, 1.0);
    Tap(kClear + "DoukiView/Next");  // each page starts at its top
    h.RunFrames(2);
    EXPECT_NEAR(text->ScreenRect().y, viewport->ScreenRect().y, 1.0);
}

// The text box is as tall as the lines the drawer breaks with the font's real
// widths: Latin letters far wider or narrower than a rule of thumb, and
// Japanese, each take exactly their lines (a box too short cuts the last ones
// off; one too tall scrolls on into blank paper).
TEST_F(Results, TheTextBoxTakesTheLinesTheDrawerBreaks) {
    SolveToExplanation(12);
    const std::string k = Manager()->stageData.kaisetsu;
    std::string wide, narrow;
    // 60 times 20 characters make 1200, and the narrow text below has 90 times 20, or 1800. Both
    // wrap onto many lines.
    for (int i = 0; i < 60; ++i) wide += "WOMBAT MOWS MEADOWS ";
    for (int i = 0; i < 90; ++i) narrow += "little lilt in fill ";
    const struct {
        const char* what;
        std::string text;
    } texts[] = {{"wide Latin letters", wide}, {"narrow Latin letters", narrow}, {"Japanese", k + "\n\n" + k + "\n\n" + k}};
    auto* box = h.Find(kClear + "DoukiView/Sheet/Scroll/Text");
    auto* rt = box->GetComponent<engine::RectTransform>();
    const auto* text = box->GetComponent<engine::Text>();
    for (const auto& t : texts) {
        Closed()->kaisetu = t.text;
        Closed()->GoKaisetsu();
        h.RunFrames(2);
        // The box is laid out in canvas units but the font is measured in screen pixels. Width and
        // font size are both scaled before breaking, otherwise the lines would break in other
        // places than on screen.
        const float scaleX = rt->ToScreen().ScaleX(), scaleY = rt->ToScreen().ScaleY();
        const int pixels = static_cast<int>(std::lround(text->fontSize * scaleY));
        // Breaks the text with the platform's own measure at the same size and weight, so the
        // expected count comes from real widths rather than from an average per letter.
        const size_t lines = engine::text::BreakLines(t.text, rt->Size().x * scaleX, [&](std::string_view s) {
                                 return h.platform.MeasureText(s, pixels, text->bold);
                             }).size();
        // With only a line or two, a wrong estimate of the widths could still give the right
        // height.
        ASSERT_GT(lines, 10u) << t.what;
        // The lines at their spacing plus a fixed 40. The tolerance of half a unit is far below
        // one line, so a box one line off fails.
        EXPECT_NEAR(rt->Size().y, static_cast<float>(lines) * text->fontSize * text->lineSpacing + 40, 0.5f) << t.what;
    }
}

// With two culprits the page shows neither of them but a picture of its own: 05, where the
// culprits are 01 and 04.
TEST_F(Results, StageFortyShowsItsFifthPictureAndStoresTheAllClear) {
    SolveToExplanation(40);
    EXPECT_EQ(h.Find(kClear + "DoukiView/Portrait/Back/Picture")->GetComponent<engine::Image>()->sprite.path,
              "Quest/Chara/C40_05");
    EXPECT_EQ(Get(Const::ClearKey(40)), 40);
    EXPECT_EQ(Get("ALL_CLEAR"), 1);
    ToFinalPage();
    // There is no case after 40, so this button leads to the title and the stage number stays at
    // 40.
    Tap(kClear + "ClearPage/NextStage");
    ASSERT_TRUE(RunUntilScene("TitleScene"));
    EXPECT_TRUE(GameManager::Instance()->isAllClear());
    EXPECT_EQ(GameManager::StageNumber(), 40);
}

TEST_F(Results, GoingOnFromThirtyNineOpensFortyOnItsFirstPicture) {
    SolveToExplanation(39);
    // One case short of the end: clearing 39 must not set the flag that clearing 40 sets.
    EXPECT_EQ(Get("ALL_CLEAR"), 0);
    ToFinalPage();
    Tap(kClear + "ClearPage/NextStage");
    // The scene left and the scene reached have the same name, so the loading scene has to be seen
    // in between.
    ASSERT_TRUE(RunThroughLoading("GamePlayScene"));
    EXPECT_EQ(GameManager::StageNumber(), 40);
    EXPECT_EQ(TextOf(nodes::kFileLabel), "FILE.40");
    EXPECT_FALSE(GameManager::Instance()->isAllClear());
}

TEST_F(Results, TheFinalPageGoesToTheTitleAndShares) {
    SolveToExplanation(12);
    ToFinalPage();
    Tap(kClear + "ClearPage/Share");
    // Sharing opens a single link and leaves the page as it was, so the title button can still be
    // used below.
    ASSERT_EQ(h.platform.OpenedUrls().size(), 1u);
    EXPECT_EQ(h.platform.OpenedUrls()[0], ShareLinks::ForClear(12, Manager()->stageData.title));
    Tap(kClear + "ClearPage/Title");
    // 29 of the 30 frames: the way out is taken but the old scene is still active. The game's own
    // idea of the current scene changes one frame later, and the engine's scene is then waited
    // for.
    h.RunFrames(29);
    EXPECT_EQ(h.engine.ActiveSceneName(), "GamePlayScene");
    h.RunFrames(1);  // 0.5 s, without a fade
    EXPECT_EQ(GameManager::CurrentScene(), "TitleScene");
    ASSERT_TRUE(RunUntilScene("TitleScene"));
}

TEST_F(Results, OnceAWayOutIsTakenTheFinalPageIgnoresTheOthers) {
    SolveToExplanation(12);
    ToFinalPage();
    ClearSounds();
    Tap(kClear + "ClearPage/Title");  // no cover over the page during its 0.5 s
    // Well inside the 30 frames before the scene changes, so the other two buttons are still there
    // to be tapped.
    h.RunFrames(10);
    Tap(kClear + "ClearPage/NextStage");
    Tap(kClear + "ClearPage/StageSelect");
    EXPECT_EQ(Taps(), 1) << "only the exit taken answers";
    ASSERT_TRUE(RunUntilScene("TitleScene"));
    // Had the next-case button answered as well, the number would have moved on to 13.
    EXPECT_EQ(GameManager::StageNumber(), 12);
    // Leaves time for a second scene change, had one of the ignored taps queued it.
    h.RunSeconds(2);
    EXPECT_EQ(h.engine.ActiveSceneName(), "TitleScene");
}

TEST_F(Results, RetryRebuildsTheSceneFromTheRecordAndTheStore) {
    FailVerdict(7);
    Tap(kGameOver + "Retry");
    ASSERT_TRUE(RunThroughLoading("GamePlayScene"));
    CloseOutline();
    EXPECT_EQ(GameManager::StageNumber(), 7);
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::GameOver)));
    EXPECT_TRUE(Shown(nodes::kSuiriButton));  // the finds and the read list are kept
    EXPECT_EQ(Get(Const::ClearKey(7)), 0);
    Tap(nodes::kSuiriButton);
    // The answer given before the retry is forgotten: no candidate is coloured, and the next
    // button is hidden with them.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(ColorOf(test::kSuiri + "Edge" + std::to_string(k) + "/Kouho" + std::to_string(k)), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(Shown(test::kSuiri + "Next"));
    // The wrong-answer panel's rectangle must give way to the banner when the scene is built anew.
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(RectangleShown());
}

TEST_F(Results, AWrongVerdictThenTheHintKeepsTheWrongAnswerPanel) {
    FailVerdict(7);
    EXPECT_TRUE(RectangleShown());
    Tap(kGameOver + "Hint");
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Hint)));
    // The hints open over the wrong-answer panel without closing it. The ads do change over: the
    // banner replaces the rectangle while the hints are on top.
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::GameOver)));
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(RectangleShown());
    Tap(test::kHint + "Close");  // the hint panel lies on top and closes
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::GameOver)));
    Tap(kGameOver + "StageSelect");
    h.RunFrames(31);
    EXPECT_TRUE(RunUntilScene("StageSelectScene"));
}

TEST_F(Results, TheBackKeyClosesTheDeductionPanelsLeavesTheWrongAnswerAndSparesTheCaseClosedPages) {
    Investigated(7);
    ASSERT_TRUE(Enter(7));
    PickCandidate(1);
    // Three layers are now open: the question, the culprit panel and a suspect's card. Each press
    // must close the topmost one alone, and is followed by a frame in which it takes effect.
    Tap(SuspectButton(1));
    h.platform.PressBack();
    h.RunFrames(1);
    EXPECT_FALSE(Shown(test::kCulprit + "Detail"));
    h.platform.PressBack();
    h.RunFrames(1);
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Suiri02)));
    h.platform.PressBack();
    h.RunFrames(1);
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Suiri)));

    // All the panels are closed by now, so this goes through the whole deduction again from its
    // button.
    AnswerWrong();
    h.platform.PressBack();  // during the suspense: nothing
    // A press kept for later would close the panel as soon as it appeared, so finding it up after
    // the full suspense shows that the press was dropped.
    h.RunFrames(210);
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::GameOver)));
    h.platform.PressBack();  // as its back button: to the stage select
    h.RunFrames(1);
    // The key leaves at once, without asking for confirmation.
    EXPECT_FALSE(Shown(nodes::kDialog));
    EXPECT_TRUE(RunUntilScene("StageSelectScene"));

    SolveToExplanation(7);
    // Pressed twice, so that a first press which merely prepared a way out would be caught by the
    // second.
    for (int i = 0; i < 2; ++i) {
        h.platform.PressBack();
        h.RunFrames(1);
    }
    EXPECT_EQ(Closed()->view_type, ClearView::kExplanationPage) << "no way back from the explanation";
    EXPECT_EQ(h.engine.ActiveSceneName(), "GamePlayScene");
}

TEST_F(Results, EachTextPageOpensAtTheTopOfItsTextComingAndGoing) {
    SolveToExplanation(12);
    // The distance from the viewport's top edge to the text's, 0 when the page is unscrolled. It
    // waits two frames first, so that the box has taken its new height before it is measured.
    auto top = [&] {
        h.RunFrames(2);
        engine::Rect text = h.Find(kClear + "DoukiView/Sheet/Scroll/Text")->GetComponent<engine::RectTransform>()->ScreenRect();
        engine::Rect view = h.Find(kClear + "DoukiView/Sheet/Scroll")->GetComponent<engine::RectTransform>()->ScreenRect();
        return text.y - view.y;
    };
    EXPECT_NEAR(top(), 0, 0.5f) << "explanation";
    Tap(kClear + "DoukiView/Next");
    EXPECT_NEAR(top(), 0, 0.5f) << "motive";
    Tap(kClear + "DoukiView/Prev");
    EXPECT_NEAR(top(), 0, 0.5f) << "back on the explanation";
}

}  // namespace
