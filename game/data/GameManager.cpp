#include "data/GameManager.h"

#include "data/Util.h"
#include "engine/core/Object.h"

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
    // The advertising SDK starts here, before the first frame, once the ad
    // manager is part of the game.
    GetEngine().DontDestroyOnLoad(&GetObject());
}

void GameManager::Update(float) {
    // Per frame: the rewarded-video delivery, then the network timer, once
    // the ad manager and the network watch are part of the game.
}

void GameManager::OnApplicationPause(bool) { CheckNetwork(); }

void GameManager::CheckNetwork() {
    // The network watch's transition lives here once the offline cover and
    // the advertising are part of the game.
}
