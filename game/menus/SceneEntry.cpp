/*
 * Holds the checks the menu scenes share: the redirect to the splash, the canvas scaling and the
 * gate for the back key.
 */
#include "menus/SceneEntry.h"

#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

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

// The cover blocks the key only while its image takes taps and it is active in the hierarchy; a
// null cover, or one without an image, does not block.
bool BackKeyMayAct(engine::Engine& e, const engine::Object* cover) {
    if (e.ClockPaused()) return false;  // an ad's countdown: no way back from it
    if (cover)
        if (auto* img = cover->GetComponent<engine::Image>(); img && img->raycastTarget && cover->ActiveInHierarchy())
            return false;
    return true;
}

}  // namespace scene_entry
