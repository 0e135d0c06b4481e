#include "menus/LoadingManager.h"

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void LoadingManager::Awake() {
    if (GameManager::CurrentScene().empty()) GameManager::CurrentScene(std::string(Util::SCENE_TITLE));
    StartRoutine(Animate());
    // The spin is the time to decode the case's big pictures, off the main thread.
    if (GameManager::CurrentScene() == Util::SCENE_GAME) {
        const int stage = GameManager::StageNumber();
        const std::string nn = Const::TwoDigits(stage);
        auto& assets = GetEngine().GetAssets();
        if (Util::IsExtendedStage(stage)) {
            assets.Preload("Quest/Main/q_" + nn + "_01");
            assets.Preload("Quest/Main/q_" + nn + "_02");
        } else {
            assets.Preload("Quest/Main/q_" + nn);
        }
    }
}

void LoadingManager::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->CheckNetwork();
}

engine::Routine LoadingManager::Animate() {
    if (engine::Object* o = icon.Get())
        GetEngine().GetTweens().RotateAround(o->Id(), {0, 0, 1}, kSpinDegrees, kSpinSeconds);
    co_await engine::WaitSeconds{kSpinSeconds};
    GetEngine().LoadScene(GameManager::CurrentScene());
}
