// The road from launch: splash, the 0.5 s hand-over, the loading scene's spin
// and its target rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "HeadlessGame.h"
#include "TestSupport.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "menus/LoadingManager.h"

namespace {

// Shared ground for the boot tests. The game runs headless in simulated time at 60 frames a
// second, so 30 frames are half a second. Members are built in the order declared, which is why h,
// a reference into game, has to follow it.
struct BootTest : ::testing::Test {
    test::LogCapture log;  // first: it hears the game start
    kit::HeadlessGame game{KitSetup()};
    engine::Harness& h = game.h;

    /// The road alone: no pictures, sound or ads.
    static kit::GameSetup KitSetup() {
        kit::GameSetup setup;
        setup.assets = false;
        setup.audio = false;
        setup.ads.reset();
        return setup;
    }
    void SetUp() override {
        // A scene with one plain object and no game script, so arriving there sets nothing else
        // going.
        h.engine.RegisterScene("ProbeScene", [](engine::Engine& e) { e.CreateObject("ProbeMarker"); });
    }
    // The debug switch is static and outlives the fixture. The splash turns it off in a player's
    // run, so it is put back on for the tests that follow.
    void TearDown() override { engine::Log::SetDebugEnabled(true); }
};

TEST_F(BootTest, SplashSilencesTheDebugLogAndHandsOverHalfASecondLater) {
    engine::Log::SetDebugEnabled(true);
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(1);
    EXPECT_FALSE(engine::Log::DebugEnabled());
    EXPECT_EQ(Progress::Get(Const::TUTORIAL_PLAY), 0) << "a player's run writes no keys";
    // The first frame starts the splash and the wait spans the next 30, so after 1 + 29 frames the
    // splash is still up and frame 31 changes the scene.
    h.RunFrames(29);
    EXPECT_EQ(h.engine.ActiveSceneName(), "SplashScene");
    h.RunFrames(1);
    EXPECT_EQ(h.engine.ActiveSceneName(), "LoadingScene");
    EXPECT_EQ(GameManager::CurrentScene(), "TitleScene");
    EXPECT_NE(h.engine.FindWithTag("GameManager"), nullptr) << "kept across the change";
}

TEST_F(BootTest, ADevelopmentRunOpensTheFirstTwentyFiveCases) {
    engine::DeviceInfo dev = h.platform.Device();
    // Set before the splash loads, because its first frame already acts on the kind of device.
    dev.kind = engine::PlatformKind::DesktopEditor;
    h.platform.SetDevice(dev);
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(1);
    EXPECT_TRUE(engine::Log::DebugEnabled());
    // A clear key holds its own stage number once solved and 0 before. With 1 to 24 solved, case
    // 25 is open but still unsolved.
    for (int s = 1; s <= 24; ++s) EXPECT_EQ(Progress::Get(Const::ClearKey(s)), s);
    EXPECT_EQ(Progress::Get(Const::ClearKey(25)), 0);
    EXPECT_EQ(Progress::Get(Const::TUTORIAL_PLAY), 1);
}

TEST_F(BootTest, LoadingSpinsAThousandDegreesOverOneAndAHalfSecondsThenLoadsTheTarget) {
    GameManager::CurrentScene("ProbeScene");
    h.engine.LoadSceneNow("LoadingScene");
    engine::Object* icon = h.Find("LoadingCanvas/Icon");
    ASSERT_NE(icon, nullptr);
    h.RunFrames(45);  // 0.75 s
    // Half of the 1.5 s gives half of the 1000 degrees, and the angle is not wrapped to one turn.
    // One frame turns about 11 degrees, so the tolerance forgives a single frame.
    EXPECT_NEAR(icon->localEulerAngles.z, -500.f, 12.f);
    EXPECT_EQ(h.engine.ActiveSceneName(), "LoadingScene");
    h.RunFrames(45);
    EXPECT_EQ(h.engine.ActiveSceneName(), "ProbeScene");
}

TEST_F(BootTest, LoadingWithNoTargetOpensTheTitle) {
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(1);
    // Emptied only after the splash has run a frame and made the game manager, so the loading
    // scene finds a manager but no target.
    GameManager::CurrentScene("");
    h.engine.LoadScene("LoadingScene");
    h.RunFrames(1);
    EXPECT_EQ(GameManager::CurrentScene(), "TitleScene");
    h.RunSeconds(1.6);
    EXPECT_EQ(h.engine.ActiveSceneName(), "TitleScene");
}

TEST_F(BootTest, AMenuSceneStartedWithoutTheGameManagerGoesToTheSplash) {
    for (const char* scene : {"TitleScene", "StageSelectScene", "GamePlayScene"}) {
        h.engine.LoadSceneNow("ProbeScene");
        h.engine.LoadSceneNow(scene);
        h.RunFrames(1);
        EXPECT_EQ(h.engine.ActiveSceneName(), "SplashScene") << scene;
        // The manager survives scene changes. Left alive, it would let the next menu scene in the
        // list start normally instead of going to the splash.
        for (engine::Object* root : h.engine.Roots())
            if (root->Name() == "GameManager") h.engine.Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(BootTest, StageNumberKeepsItsValueAcrossSceneLoads) {
    GameManager::StageNumber(7);
    // Each load gets one frame, far short of the spin, so the loading scene never moves on by
    // itself.
    for (int i = 0; i < 3; ++i) {
        h.engine.LoadScene("ProbeScene");
        h.RunFrames(1);
        h.engine.LoadScene("LoadingScene");
        h.RunFrames(1);
    }
    EXPECT_EQ(GameManager::StageNumber(), 7);
}

// A browser downloads a case's pictures while the loading scene spins; the
// scene waits for them through the platform, and gives up with a notice.
struct CaseDownloadTest : BootTest {
    void SetUp() override {
        BootTest::SetUp();
        // Bare scenes under the real names: these tests check only where the loading scene leads.
        h.engine.RegisterScene("GamePlayScene", [](engine::Engine& e) { e.CreateObject("CaseMarker"); });
        h.engine.RegisterScene("StageSelectScene", [](engine::Engine& e) { e.CreateObject("ListMarker"); });
        h.engine.LoadSceneNow("SplashScene");  // the game manager
        h.RunFrames(1);
        GameManager::StageNumber(10);  // a two-picture case
        GameManager::CurrentScene("GamePlayScene");
    }
    bool NoticeShown() {
        // Searches by wording through all scenes' texts, so it does not matter which canvas holds
        // the notice; a hidden one does not count.
        for (engine::Text* t : h.engine.FindObjectsOfType<engine::Text>())
            if (t->text == LoadingManager::kFetchFailedText && t->GetObject().ActiveInHierarchy()) return true;
        return false;
    }
};

TEST_F(CaseDownloadTest, TheSpinWaitsForAPlatformStillDownloadingTheCase) {
    h.platform.SetAssetArrival(engine::AssetArrival::Coming);
    h.engine.LoadSceneNow("LoadingScene");
    // Well past the 1.5 s spin, yet it must stay below the spin plus kFetchTimeoutSeconds, or the
    // scene would give up first.
    h.RunSeconds(10);
    EXPECT_EQ(h.engine.ActiveSceneName(), "LoadingScene");
    for (const char* prefix : {"Quest/Main/q_10", "Quest/Chara/C10_", "Quest/Item/Q10_", "Audio/BGM/bgm_main"})
        EXPECT_NE(std::find(h.platform.FetchesAsked().begin(), h.platform.FetchesAsked().end(), prefix),
                  h.platform.FetchesAsked().end())
            << prefix;
    h.platform.SetAssetArrival(engine::AssetArrival::Here);
    h.RunSeconds(0.2);
    EXPECT_EQ(h.engine.ActiveSceneName(), "GamePlayScene");
    EXPECT_FALSE(NoticeShown());
}

TEST_F(CaseDownloadTest, AFailedOrStalledDownloadSaysSoAndGoesBackToTheCaseList) {
    struct Case {
        engine::AssetArrival arrival;
        double seconds;  // when the case list must be up
    };
    // A failure known from the start still waits for the spin to end. The stalled case shows that
    // the timeout counts from the end of the spin: 0.1 s before 1.5 s plus the timeout, the
    // loading scene is still up.
    for (const Case c : {Case{engine::AssetArrival::Failed, 1.6},
                         Case{engine::AssetArrival::Coming, 1.5 + LoadingManager::kFetchTimeoutSeconds + 0.2}}) {
        SCOPED_TRACE(static_cast<int>(c.arrival));
        // Set again on each pass, since giving up has changed the target to the case list.
        GameManager::CurrentScene("GamePlayScene");
        h.platform.SetAssetArrival(c.arrival);
        h.engine.LoadSceneNow("LoadingScene");
        h.RunSeconds(c.seconds - 0.3);
        EXPECT_EQ(h.engine.ActiveSceneName(), "LoadingScene");
        h.RunSeconds(0.3);
        EXPECT_EQ(h.engine.ActiveSceneName(), "StageSelectScene");
        EXPECT_EQ(GameManager::CurrentScene(), "StageSelectScene");
        EXPECT_EQ(GameManager::StageNumber(), 10) << "the chosen case is kept";
        EXPECT_TRUE(NoticeShown());
        h.RunSeconds(5);
        EXPECT_FALSE(NoticeShown()) << "the notice goes by itself";
    }
}

}  // namespace
