#include "data/GameManager.h"

#include <algorithm>
#include <cstdint>

#include "ads/NetWorkChecker.h"
#include "data/SaveTroubleNotice.h"
#include "data/Util.h"
#include "engine/core/Object.h"
#include "settings/AdSettings.h"

GameManager::GameManager() : _adUnitId(AdSettings::AppOpenAdUnitId) {}

void GameManager::ChangeScene(std::string_view target) {
    CurrentScene(std::string(target));
    if (engine::Engine* e = engine::Engine::Current()) e->LoadScene(Util::SCENE_LOADING);
}

void GameManager::Awake() {
    // The splash scene brings a manager along; if one already lives (kept
    // from the first visit), this copy is not needed.
    GameManager* existing = instance.Get();
    if (existing && existing != this) {
        GetEngine().Destroy(&GetObject());
        return;
    }
    instance = this;
}

void GameManager::Start() {
    if (instance.Get() != this) return;
    InitAds();
    GetEngine().DontDestroyOnLoad(&GetObject());
    GetObject().AddComponent<SaveTroubleNotice>();
}

void GameManager::Update(float dt) {
    if (instance.Get() != this) return;
    // The rewarded outcome, one frame after the reward event set the flags.
    if (isRewarded) {
        isRewarded = false;
        FinishReward();
    }
    // The network timer.
    currentTime += dt;
    if (currentTime > span) {
        CheckNetwork();
        currentTime = 0;
    }
    // A frame loop that sleeps while nothing moves still wakes for the check.
    const double left = std::max(0.0, static_cast<double>(span - currentTime)) + 0.001;
    GetEngine().RequestWakeAt(GetEngine().TimeNs() + static_cast<int64_t>(left * 1e9));
}

void GameManager::OnApplicationPause(bool) {
    if (instance.Get() == this) CheckNetwork();
}

void GameManager::CheckNetwork() {
    const bool reachable = Util::CheckNetworkState();
    if (reachable != isNetworkNG) return;  // online and reachable, or offline and not: no change
    engine::Object* holder = GetEngine().FindWithTag(NetWorkChecker::kTag);
    if (!holder) return;  // tried again at the next check
    NetWorkChecker* checker = holder->GetComponent<NetWorkChecker>();
    if (!reachable) {
        isAdsInitialized = false;
        if (checker) checker->Show();
        isNetworkNG = true;
    } else {
        InitAds();
        if (checker) checker->Hide();
        isNetworkNG = false;
    }
}
