// The road from launch: splash, the 0.5 s hand-over, the loading scene's spin
// and its target rule.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "TestSupport.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/core/Object.h"

namespace {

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
        h.engine.RegisterScene("ProbeScene", [](engine::Engine& e) { e.CreateObject("ProbeMarker"); });
    }
    void TearDown() override { engine::Log::SetDebugEnabled(true); }
};

TEST_F(BootTest, SplashSilencesTheDebugLogAndHandsOverHalfASecondLater) {
    engine::Log::SetDebugEnabled(true);
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(1);
    EXPECT_FALSE(engine::Log::DebugEnabled());
    EXPECT_EQ(Progress::Get(Const::TUTORIAL_PLAY), 0) << "a player's run writes no keys";
    h.RunFrames(29);
    EXPECT_EQ(h.engine.ActiveSceneName(), "SplashScene");
    h.RunFrames(1);
    EXPECT_EQ(h.engine.ActiveSceneName(), "LoadingScene");
    EXPECT_EQ(GameManager::CurrentScene(), "TitleScene");
    EXPECT_NE(h.engine.FindWithTag("GameManager"), nullptr) << "kept across the change";
}

TEST_F(BootTest, ADevelopmentRunOpensTheFirstTwentyFiveCases) {
    engine::DeviceInfo dev = h.platform.Device();
    dev.kind = engine::PlatformKind::DesktopEditor;
    h.platform.SetDevice(dev);
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(1);
    EXPECT_TRUE(engine::Log::DebugEnabled());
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
    EXPECT_NEAR(icon->localEulerAngles.z, -500.f, 12.f);
    EXPECT_EQ(h.engine.ActiveSceneName(), "LoadingScene");
    h.RunFrames(45);
    EXPECT_EQ(h.engine.ActiveSceneName(), "ProbeScene");
}

TEST_F(BootTest, LoadingWithNoTargetOpensTheTitle) {
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(1);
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
        for (engine::Object* root : h.engine.Roots())
            if (root->Name() == "GameManager") h.engine.Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(BootTest, StageNumberKeepsItsValueAcrossSceneLoads) {
    GameManager::StageNumber(7);
    for (int i = 0; i < 3; ++i) {
        h.engine.LoadScene("ProbeScene");
        h.RunFrames(1);
        h.engine.LoadScene("LoadingScene");
        h.RunFrames(1);
    }
    EXPECT_EQ(GameManager::StageNumber(), 7);
}

}  // namespace
