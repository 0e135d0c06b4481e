/*
 * Builders for the simulated services' own screens. OverlayCanvas makes the kept root; Node hangs
 * an element with a filling RectTransform under a parent, and Label adds a Text on top of Node.
 */
#include "engine/backends/simulated/SimulatedScreens.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::simulated {

Object* OverlayCanvas(Engine& e, const char* name, int sortOrder) {
    Object* canvas = e.CreateObject(name);
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>().sortOrder = sortOrder;
    auto& scaler = canvas->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {720, 1280};
    // The match is worked out now for the current screen size, and the same rule is also handed to
    // the scaler as a function.
    scaler.matchWidthOrHeight = CanvasScaler::MatchHeightWhenWide(e.GetPlatform().ScreenSize());
    scaler.matchForScreen = &CanvasScaler::MatchHeightWhenWide;
    e.DontDestroyOnLoad(canvas);
    return canvas;
}

Object* Node(Engine& e, Object* parent, const char* name) {
    Object* o = e.CreateObject(name, parent);
    o->AddComponent<RectTransform>().Fill();
    return o;
}

Object* Label(Engine& e, Object* parent, const char* name, const std::string& text, float size, Color color, HAlign h) {
    // Node has already added the RectTransform, so callers fetch it to replace the filling layout.
    Object* o = Node(e, parent, name);
    auto& t = o->AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.hAlign = h;
    t.vAlign = VAlign::Middle;
    return o;
}

}  // namespace engine::simulated
