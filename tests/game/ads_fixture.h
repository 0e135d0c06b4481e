#pragma once
// A headless engine with the simulated ad network under test control and a
// small scene: the game manager, the offline cover, the music player and a
// "Manager" object whose receiver records the rewarded outcomes. Shared by
// the ad tests and the threaded ad tests.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "HeadlessGame.h"
#include "TestSupport.h"
#include "ads/NetWorkChecker.h"
#include "ads/RewardReceiver.h"
#include "audio/BgmManager.h"
#include "data/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace adtest {

using engine::ads::AdFormat;

/// Stands in for the investigation controller on the object tagged "Manager".
class RecordingReceiver : public engine::Component, public RewardReceiver {
public:
    struct Call {
        bool isSuccess;
        REWARD_TYPE rt;
        std::thread::id thread;
    };
    std::vector<Call> calls;
    void FinishReward(bool isSuccess, REWARD_TYPE rt) override {
        calls.push_back({isSuccess, rt, std::this_thread::get_id()});
    }
};

/// Records the app's pause and resume notices.
class PauseRecorder : public engine::Component {
public:
    std::vector<bool> notices;

protected:
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
};

struct AdsFixture : ::testing::Test {
    test::LogCapture log;  // first: it hears the game start
    kit::HeadlessGame game{KitSetup()};
    engine::Harness& h = game.h;
    kit::Live<engine::ads::SimulatedAdNetwork> sim = game.Ads();

    /// Ads that answer in the next frame; a rewarded ad pays after 0.5 s.
    /// No sound, and a scene of its own instead of the game's.
    static kit::GameSetup KitSetup() {
        kit::GameSetup setup;
        setup.content = false;
        setup.audio = false;
        setup.ads->latencySeconds = 0;
        setup.ads->initializeSeconds = 0;
#ifndef ZV_ASSET_DIR
        setup.assets = false;  // the threaded tests run without the built pictures
#endif
        return setup;
    }

    void SetUp() override {
        GameManager::StageNumber(0);
        h.engine.RegisterScene("AdScene", [](engine::Engine& e) {
            engine::Object* gm = e.CreateObject("GameManager");
            gm->SetTag("GameManager");
            gm->AddComponent<GameManager>();
            NetWorkChecker::CreateCover(e);
            e.CreateObject("BgmManager")->AddComponent<BgmManager>();
            engine::Object* manager = e.CreateObject("Manager");
            manager->SetTag("Manager");
            manager->AddComponent<RecordingReceiver>();
            manager->AddComponent<PauseRecorder>();
        });
    }
    void TearDown() override { GameManager::StageNumber(0); }

    /// Loads the scene without running a frame.
    void Load() { h.engine.LoadSceneNow("AdScene"); }
    /// Loads the scene and runs until the first initialisation has loaded
    /// every format (start, init answer, its handler, load answers, handlers).
    void Boot() {
        Load();
        h.RunFrames(6);
    }

    GameManager& Gm() { return *GameManager::Instance(); }
    RecordingReceiver& Receiver() { return *h.engine.FindWithTag("Manager")->GetComponent<RecordingReceiver>(); }
    PauseRecorder& Pauses() { return *h.engine.FindWithTag("Manager")->GetComponent<PauseRecorder>(); }
    bool CoverShown() {
        engine::Object* cover = h.Find("NetWorkCheckerCanvas/Cover");
        return cover && cover->ActiveInHierarchy();
    }
    /// The track the music player was asked for last ("" when stopped).
    std::string Music() {
        BgmManager* bgm = BgmManager::Instance();
        engine::AudioSource* src = bgm ? bgm->CurrentAudioSource() : nullptr;
        return src ? src->clip.name : "";
    }
    bool Logged(const std::string& line) const {
        for (auto& l : log.debug)
            if (l == line) return true;
        return false;
    }
};

}  // namespace adtest
