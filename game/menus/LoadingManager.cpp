#include "menus/LoadingManager.h"

#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void LoadingManager::Awake() {
    if (GameManager::CurrentScene().empty()) GameManager::CurrentScene(std::string(Util::SCENE_TITLE));
    StartRoutine(Animate());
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
