// The epilogue: reached by going on from the last case, before the title's
// all-clear panel; opened again from the title once all forty are cleared;
// its pages, its back key and its layout at the window shapes players use.
#include <filesystem>
#include <string>
#include <vector>

#include "data/StageTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/EpilogueView.h"
#include "verdict_fixture.h"

namespace {

using test::kClear;

const std::string kEpilogue = "TitleCanvas/Epilogue";
const std::string kCard = kEpilogue + "/Card/";

struct Epilogue : test::VerdictFixture {
    EpilogueView* View() { return h.Find(kEpilogue)->GetComponent<EpilogueView>(); }
    std::string PageText() { return TextOf(kCard + "Page/Fade/Text"); }
    std::string Page(int i) { return std::string(stage_table::kEnding.pages[i]); }
    int Pages() { return stage_table::kEnding.pageCount; }

    /// Solves case 40 and takes 「エンディングへ」 on its final page, up to the title.
    void FinishTheLastCase() {
        Investigated(40);
        ASSERT_TRUE(Enter(40));
        AnswerRight();
        h.RunFrames(510);  // the verdict's pauses: the explanation page is up
        Tap(kClear + "DoukiView/Next");
        Tap(kClear + "DoukiView/Next");
        ASSERT_EQ(TextOf(kClear + "ClearPage/NextStage/Label"), "エンディングへ ▶");
        Tap(kClear + "ClearPage/NextStage");
        ASSERT_TRUE(RunUntilScene("TitleScene"));
    }
    void Back() {
        h.platform.PressBack();
        h.RunFrames(1);
    }
    void VisitTitleAgain() {
        GameManager::ChangeScene("TitleScene");
        ASSERT_TRUE(RunUntilScene("LoadingScene"));
        ASSERT_TRUE(RunUntilScene("TitleScene"));
    }
};

TEST_F(Epilogue, GoingOnFromTheLastCaseShowsTheEpilogueThenTheTitlesPanel) {
    struct Case {
        const char* name;
        bool reviewShownBefore;  // CLEAR_REVIEW before the clear: 1 when case 40 was cleared before
        bool closeByBack;        // Escape on the second page instead of reading to the end
        const char* panel;       // the panel that follows
        bool flagAfter;          // the run's all-clear flag once the title is up
    } cases[] = {
        {"first clear, read to the end", false, false, "TitleCanvas/OkView", true},
        {"first clear, backed out", false, true, "TitleCanvas/OkView", true},
        {"cleared before, read to the end", true, false, "TitleCanvas/OkView2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("CLEAR_REVIEW", c.reviewShownBefore ? 1 : 0);
        Set("ALL_CLEAR", c.reviewShownBefore ? 1 : 0);
        FinishTheLastCase();
        // The stores and the run's flag are as the title has always left them.
        EXPECT_EQ(Get("ALL_CLEAR"), 1);
        EXPECT_EQ(Get(Const::ClearKey(40)), 40);
        EXPECT_EQ(Get("CLEAR_REVIEW"), 1);
        EXPECT_EQ(GameManager::Instance()->isAllClear(), c.flagAfter);
        EXPECT_TRUE(MusicSounding("bgm_top"));
        // The epilogue comes first, alone.
        ASSERT_TRUE(Shown(kEpilogue));
        EXPECT_FALSE(Shown("TitleCanvas/OkView"));
        EXPECT_FALSE(Shown("TitleCanvas/OkView2"));
        EXPECT_EQ(TextOf(kCard + "Heading"), stage_table::kEnding.title);
        EXPECT_EQ(PageText(), Page(0));
        if (c.closeByBack) {
            Tap(kCard + "Next");
            Back();
        } else {
            for (int i = 1; i < Pages(); ++i) Tap(kCard + "Next");
            EXPECT_EQ(PageText(), Page(Pages() - 1));
            EXPECT_EQ(TextOf(kCard + "Next/Label"), "閉じる");
            Tap(kCard + "Next");
        }
        EXPECT_FALSE(Shown(kEpilogue));
        EXPECT_TRUE(Shown(c.panel));
        // The epilogue plays once: the next visit in this run shows only what
        // the title shows by itself (okview2 while the flag is still set).
        VisitTitleAgain();
        EXPECT_FALSE(Shown(kEpilogue));
        EXPECT_EQ(Shown("TitleCanvas/OkView2"), c.flagAfter);
        EXPECT_FALSE(GameManager::Instance()->isAllClear());
    }
}

TEST_F(Epilogue, TheTitlesButtonAppearsOnlyOnceAllFortyAreClearedAndOpensTheEpilogueAlone) {
    Set("CLEAR_REVIEW", 1);
    for (int allClear : {0, 1}) {
        Set("ALL_CLEAR", allClear);
        ASSERT_TRUE(Boot());
        EXPECT_FALSE(Shown(kEpilogue));
        EXPECT_EQ(Shown("TitleCanvas/EpilogueButton"), allClear == 1) << allClear;
    }
    ClearSounds();
    Tap("TitleCanvas/EpilogueButton");
    EXPECT_EQ(Taps(), 1);
    ASSERT_TRUE(Shown(kEpilogue));
    EXPECT_EQ(PageText(), Page(0));
    Back();
    EXPECT_FALSE(Shown(kEpilogue));
    EXPECT_FALSE(Shown("TitleCanvas/OkView"));
    EXPECT_FALSE(Shown("TitleCanvas/OkView2"));
    // Back with nothing open leaves the title as it is.
    Back();
    EXPECT_EQ(h.engine.ActiveSceneName(), "TitleScene");
    EXPECT_TRUE(Shown("TitleCanvas/EpilogueButton"));
}

TEST_F(Epilogue, PagesTurnOnAndBackByButtonOrTapAndFadeInQuietly) {
    Set("CLEAR_REVIEW", 1);
    Set("ALL_CLEAR", 1);
    ASSERT_TRUE(Boot());
    Tap("TitleCanvas/EpilogueButton");
    h.RunSeconds(1);
    EXPECT_FALSE(Shown(kCard + "Prev"));
    EXPECT_EQ(TextOf(kCard + "Count"), "1 / " + std::to_string(Pages()));
    EXPECT_EQ(TextOf(kCard + "Next/Label"), "次へ");
    ClearSounds();
    Tap(kCard + "Page");  // a tap on the narration turns the page too
    EXPECT_EQ(Taps(), 1);
    EXPECT_EQ(PageText(), Page(1));
    EXPECT_EQ(TextOf(kCard + "Count"), "2 / " + std::to_string(Pages()));
    auto* fade = h.Find(kCard + "Page/Fade")->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(fade->alpha, 0.5f);  // the new page is fading in
    h.RunSeconds(0.5);
    EXPECT_EQ(fade->alpha, 1.0f);
    ASSERT_TRUE(Shown(kCard + "Prev"));
    Tap(kCard + "Prev");
    EXPECT_EQ(PageText(), Page(0));
    EXPECT_FALSE(Shown(kCard + "Prev"));
    // Reopened after a close, it starts again from the first page.
    Tap(kCard + "Next");
    Back();
    Tap("TitleCanvas/EpilogueButton");
    EXPECT_EQ(PageText(), Page(0));
}

// Every control of the title with its epilogue button, and of the epilogue
// card, lies whole on screen, clear of the banner and of every other control.
struct EpilogueLayout : Epilogue, ::testing::WithParamInterface<engine::Vec2> {
    void SetUp() override {
        Epilogue::SetUp();
        h.platform.SetScreenSize(GetParam());
    }
    std::string Size() {
        return std::to_string(static_cast<int>(GetParam().x)) + "x" + std::to_string(static_cast<int>(GetParam().y));
    }
    /// The shown controls under `root` (the screen the player can touch).
    void ExpectControlsClear(const std::string& root) {
        SCOPED_TRACE(root + " at " + Size());
        h.RunFrames(2);
        const engine::Object* top = h.Find(root);
        ASSERT_NE(top, nullptr);
        std::vector<std::pair<std::string, engine::Rect>> controls;
        for (auto* b : h.engine.FindObjectsOfType<engine::Button>()) {
            const engine::Object* o = &b->GetObject();
            while (o && o != top) o = o->Parent();
            if (o) controls.emplace_back(b->GetObject().Name(), b->GetObject().GetComponent<engine::RectTransform>()->ScreenRect());
        }
        EXPECT_FALSE(controls.empty());
        const engine::Rect screenRect{0, 0, GetParam().x, GetParam().y};
        engine::Object* banner = h.Find("TestAdCanvas/Banner");
        for (size_t i = 0; i < controls.size(); ++i) {
            const auto& [name, r] = controls[i];
            EXPECT_EQ(r.Intersect(screenRect), r) << name << " leaves the screen";
            if (banner && banner->ActiveInHierarchy()) {
                auto br = banner->GetComponent<engine::RectTransform>()->ScreenRect();
                EXPECT_EQ(r.Intersect(br).w * r.Intersect(br).h, 0) << name << " lies under the banner";
            }
            for (size_t j = i + 1; j < controls.size(); ++j) {
                engine::Rect both = r.Intersect(controls[j].second);
                EXPECT_EQ(both.w * both.h, 0) << name << " overlaps " << controls[j].first;
            }
        }
    }
};

TEST_P(EpilogueLayout, NothingIsCoveredAndTheScreensAreKept) {
    std::filesystem::create_directories("screenshots");
    auto shot = [&](const std::string& name) {
        h.RunFrames(2);
        std::string file = "screenshots/" + name + "_" + Size() + ".png";
        ASSERT_TRUE(h.platform.Screenshot(file)) << file;
    };
    Set("CLEAR_REVIEW", 1);
    Set("ALL_CLEAR", 1);
    ASSERT_TRUE(Boot());
    ExpectControlsClear("TitleCanvas");
    shot("title_all_cleared");
    Tap("TitleCanvas/EpilogueButton");
    h.RunSeconds(1);
    // The open epilogue: only its own controls answer (the veil takes the rest).
    ExpectControlsClear(kEpilogue);
    shot("epilogue_first_page");
    for (int i = 1; i < Pages(); ++i) Tap(kCard + "Next");
    h.RunSeconds(1);
    ExpectControlsClear(kEpilogue);
    shot("epilogue_last_page");
}

INSTANTIATE_TEST_SUITE_P(Windows, EpilogueLayout,
                         ::testing::Values(engine::Vec2{450, 800}, engine::Vec2{600, 800}, engine::Vec2{800, 450}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
