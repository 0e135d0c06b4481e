#pragma once
// A headless game from the splash scene on (the test kit's): the real
// scenes, templates and progress keys (in memory), driven frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "TestSupport.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "menus/CheckDialog.h"
#include "scenes/GamePlayNodes.h"

namespace test {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() : GameFixture(kit::GameSetup{}) {}
    /// For fixtures that start the game with other services (GameSetup).
    explicit GameFixture(kit::GameSetup setup) : game(std::move(setup)) {}

    LogCapture log;  // first: it hears the game start
    kit::HeadlessGame game;
    engine::Harness& h = game.h;
    // The game's services, as they are at each use.
    kit::Live<engine::MemoryStore> store = game.Memory();
    kit::Live<engine::HeadlessAudio> audio = game.Audio();
    kit::Live<engine::ads::SimulatedAdNetwork> ads = game.Ads();

    void TearDown() override { engine::Log::SetDebugEnabled(true); }

    /// How many times "tap0" was requested since the last ClearSounds.
    int Taps() const {
        int n = 0;
        for (const auto& e : audio->EventsOf(engine::HeadlessAudio::Kind::OneShot))
            if (e.clip == "tap0") ++n;
        return n;
    }
    /// The music tracks started, in order, since the last ClearSounds.
    std::vector<std::string> MusicStarted() const {
        std::vector<std::string> out;
        for (const auto& e : audio->EventsOf(engine::HeadlessAudio::Kind::Play))
            if (e.clip.rfind("bgm_", 0) == 0) out.push_back(e.clip);
        return out;
    }
    /// Whether some source is sounding the music track `clip` now.
    bool MusicSounding(const std::string& clip) const {
        for (const auto& [id, src] : audio->Sources())
            if (src.clip == clip && src.playing && src.volume > 0) return true;
        return false;
    }
    void ClearSounds() { audio->ClearEvents(); }

    void Set(const std::string& key, int value) { store->SetInt(key, value); }
    int Get(const std::string& key) { return store->GetInt(key); }

    /// Boots from the splash and runs until `scene` is on screen (at most 10 s).
    /// A full-screen ad on the way is closed as soon as it can be, as a player would.
    bool RunUntilScene(const std::string& scene, double limitSeconds = 10) {
        for (int f = 0; h.engine.ActiveSceneName() != scene && f < limitSeconds * 60; ++f) {
            h.RunFrames(1);
            if (h.engine.ClockPaused()) ads->CloseShownAd();
        }
        if (h.engine.ActiveSceneName() != scene) return false;
        h.RunSeconds(1.2);  // the cover's first fade-out is over
        return true;
    }
    bool Boot(const std::string& scene = "TitleScene") {
        h.engine.LoadSceneNow("SplashScene");
        return RunUntilScene(scene);
    }
    /// Boots (once), then enters `stage` the way the stage select does:
    /// through the loading scene, until the case's scene is up.
    bool EnterStage(int stage) {
        if (h.engine.ActiveSceneName().empty()) {
            h.engine.LoadSceneNow("SplashScene");
            h.RunFrames(1);
        }
        GameManager::StageNumber(stage);
        GameManager::ChangeScene("GamePlayScene");
        h.RunFrames(1);  // the scene it leaves may be a case's scene too
        return RunUntilScene("GamePlayScene");
    }
    bool Shown(const std::string& path) { return game.Shown(path); }
    /// The message id of the open confirmation question; 0 when none is open.
    int OpenQuestion() {
        CheckDialog* d = h.engine.FindObjectOfType<CheckDialog>();
        return d && d->IsOpen() ? d->msg_id : 0;
    }
    /// Pans the picture so that the area's centre is in view, then taps it.
    void TapArea(const std::string& path) {
        engine::Object* area = h.Find(path);
        ASSERT_NE(area, nullptr) << path;
        auto* scroll = h.Find(play_nodes::kPicture)->GetComponent<engine::ScrollView>();
        engine::Rect view = h.Find(play_nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
        engine::Vec2 c = h.CenterOf(*area);
        float scale = h.Find(play_nodes::kGameCanvas)->GetComponent<engine::Canvas>()->ScaleFactor();
        if (c.y < view.y + 40 || c.y > view.y + view.h - 40) {
            scroll->MoveContent({0, (view.y + view.h / 2 - c.y) / scale});
            h.RunFrames(1);
        }
        Tap(path);
    }
    /// Taps a control by its path; fails the test when it is not on screen.
    void Tap(const std::string& path) { ASSERT_TRUE(h.Tap(path)) << path << " is not shown"; }
};

/// Writes screenshots/<name>_<w>x<h>.png at the screen size that is the
/// test's parameter, through the software renderer, for people to look at.
template <class Fixture>
class ScreenShots : public Fixture, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    std::string suffix;
    void SetUp() override {
        Fixture::SetUp();
        this->h.platform.SetScreenSize(this->GetParam());
        suffix = "_" + std::to_string(static_cast<int>(this->GetParam().x)) + "x" +
                 std::to_string(static_cast<int>(this->GetParam().y));
        std::filesystem::create_directories("screenshots");
    }
    void Shot(const std::string& name) {
        this->h.RunFrames(2);
        std::string file = "screenshots/" + name + suffix + ".png";
        ASSERT_TRUE(this->h.platform.Screenshot(file)) << file;
    }
};

/// The window sizes a player tries: a phone (9:16), a tablet-like window
/// (3:4) and a phone turned on its side (16:9).
inline const auto kPlayerWindows =
    ::testing::Values(engine::Vec2{450, 800}, engine::Vec2{600, 800}, engine::Vec2{800, 450});
/// "450x800": a window size as a test name.
inline std::string WindowName(const ::testing::TestParamInfo<engine::Vec2>& info) {
    return std::to_string(static_cast<int>(info.param.x)) + "x" + std::to_string(static_cast<int>(info.param.y));
}

}  // namespace test
