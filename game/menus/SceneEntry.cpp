#include "menus/SceneEntry.h"

#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace scene_entry {

bool GoToSplashIfNoGameManager(engine::Engine& e) {
    if (e.FindWithTag("GameManager")) return false;
    e.LoadScene(Util::SCENE_SPLASH);
    return true;
}

void ApplyCanvasMatch(const engine::ObjectRef& canvas) {
    if (engine::Object* c = canvas.Get())
        if (auto* scaler = c->GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = Util::CanvasMatchForScreen();
}

}  // namespace scene_entry
