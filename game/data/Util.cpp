/*
 * Small helpers that look up a case rule, the screen or the device. Those that need the engine ask
 * for the current one at each call and, when there is none, answer with an empty sprite, no
 * network or match 0.
 */
#include "data/Util.h"

#include "data/Const.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

bool Util::IsExtendedStage(int stage) { return Const::GetCaseRules(stage).Extended(); }

bool Util::isVertically(float width, float height) {
    float ratio = height / width;  // single precision on purpose: 100 x 177 gives exactly 1.77f
    // 1.77f lies just under the double 1.77, so 100 x 177 still counts as wide, while 1080 x 1920
    // (about 1.778) does not.
    return static_cast<double>(ratio) <= 1.77;
}

engine::Sprite Util::getItemSprite(std::string_view itemName) {
    if (itemName.empty()) return {};
    engine::Engine* e = engine::Engine::Current();
    return e ? e->GetAssets().LoadSprite(itemName) : engine::Sprite{};
}

bool Util::CheckNetworkState() {
    engine::Engine* e = engine::Engine::Current();
    return e && e->GetPlatform().InternetReachable();
}

float Util::CanvasMatchForScreen() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return 0;
    return CanvasMatchFor(e->GetPlatform().ScreenSize());
}

float Util::CanvasMatchFor(engine::Vec2 screen) { return isVertically(screen.x, screen.y) ? 1.f : 0.f; }
