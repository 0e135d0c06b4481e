/*
 * Keeps one offline cover for the whole run. Attach tags a canvas and links it to the component,
 * Awake destroys a second copy or sets the scaling for the screen's shape, and Start makes the
 * survivor outlive scene changes. Show and Hide then only switch the linked cover, and do nothing
 * once it is gone.
 */
#include "ads/NetWorkChecker.h"

#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::Object* NetWorkChecker::Attach(engine::Object* canvas, engine::Object* cover) {
    canvas->SetTag(kTag);
    auto& checker = canvas->AddComponent<NetWorkChecker>();
    checker.canvasUI = canvas;
    checker.CoverObject = cover;
    return canvas;
}

void NetWorkChecker::Awake() {
    // One cover for the run: a second (the splash scene loaded again) goes.
    for (NetWorkChecker* other : GetEngine().FindObjectsOfType<NetWorkChecker>())
        if (other != this) {
            GetEngine().Destroy(&GetObject());
            return;
        }
    if (engine::Object* c = canvasUI.Get())
        if (auto* scaler = c->GetComponent<engine::CanvasScaler>()) {
            engine::Vec2 screen = GetEngine().GetPlatform().ScreenSize();
            scaler->matchWidthOrHeight = Util::isVertically(screen.x, screen.y) ? 1.f : 0.f;
        }
}

void NetWorkChecker::Start() {
    // A copy that Awake marked for destruction may still get here and must not be made persistent.
    if (GetObject().IsDestroying()) return;
    if (!GetObject().Parent()) GetEngine().DontDestroyOnLoad(&GetObject());
}

void NetWorkChecker::Show() {
    if (engine::Object* cover = CoverObject.Get()) cover->SetActive(true);
}

void NetWorkChecker::Hide() {
    if (engine::Object* cover = CoverObject.Get()) cover->SetActive(false);
}
