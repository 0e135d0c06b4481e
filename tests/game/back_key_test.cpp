// The back key (Escape on the desktop, back on a phone) on the menus: it
// closes what is open on top, goes back from the stage select, and on the
// bare title asks whether to quit; during a fade or an ad it does nothing.
#include "GameFixture.h"
#include "verdict_fixture.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

struct BackKey : test::GameFixture {
    void Back() {
        h.platform.PressBack();
        h.RunFrames(1);
    }
    const std::string kDialog = "TitleCanvas/CheckDialog/Base";
};

TEST_F(BackKey, OnTheTitleItClosesWhatIsOpenElseAsksWhetherToQuit) {
    ASSERT_TRUE(Boot());
    const struct {
        const char* open;   // the control that opens it
        const char* panel;  // what the key closes
    } closes[] = {
        {"TitleCanvas/Setting", "TitleCanvas/SettingView"},
        {"TitleCanvas/Contact", "TitleCanvas/ContactView"},
    };
    for (const auto& c : closes) {
        Tap(c.open);
        ASSERT_TRUE(Shown(c.panel)) << c.panel;
        Back();
        EXPECT_FALSE(Shown(c.panel)) << c.panel;
        EXPECT_FALSE(Shown(kDialog)) << "one press, one step back";
    }

    Back();
    ASSERT_TRUE(Shown(kDialog));
    EXPECT_EQ(h.Find("TitleCanvas/CheckDialog/Base/Card/Message")->GetComponent<engine::Text>()->text,
              "ゲームを終了しますか？");
    EXPECT_EQ(OpenQuestion(), 8);
    Back();  // the key answers the question with "no"
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_FALSE(h.platform.QuitAsked());
    Back();
    Tap("TitleCanvas/CheckDialog/Base/Card/Yes");
    EXPECT_TRUE(h.platform.QuitAsked());
}

TEST_F(BackKey, TheStageSelectGoesBackToTheTitleButNotWhileItsCoverFades) {
    Set("TUTORIAL_PLAY", 1);
    ASSERT_TRUE(Boot());
    Tap("TitleCanvas/Start");
    Back();  // the cover is fading in towards the stage select
    EXPECT_FALSE(Shown("TitleCanvas/CheckDialog/Base"));
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
    ClearSounds();
    Back();
    EXPECT_EQ(Taps(), 1);
    Back();  // a second press while leaving does nothing more
    EXPECT_EQ(Taps(), 1);
    EXPECT_TRUE(RunUntilScene("TitleScene"));
}

struct BackKeyInACase : test::VerdictFixture {};

TEST_F(BackKeyInACase, DoesNothingDuringAnAdsCountdown) {
    ASSERT_NO_FATAL_FAILURE(StartHintVideo(7));
    h.platform.PressBack();
    h.RunFrames(1);
    EXPECT_EQ(ads->Showing(), engine::ads::AdFormat::Rewarded);
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Hint))) << "the panel under the ad stays";
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Suiri)));
}

}  // namespace
