#pragma once
// What the simulated services' own screens (the test ads, the review card)
// share: the guard their buttons' handlers check, and the small builders of
// their kept canvases.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace engine::simulated {

/// Expires with its owner. A button's handler holds a Token and returns at
/// once when it has expired: a tap may still arrive in the frame in which
/// the owner was replaced, before its canvas goes at the end of the frame.
class AliveGuard {
public:
    AliveGuard() = default;
    AliveGuard(const AliveGuard&) = delete;
    AliveGuard& operator=(const AliveGuard&) = delete;
    std::weak_ptr<const bool> Token() const { return alive_; }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

/// A canvas over the game, kept across scene loads, scaled by the game's
/// canvas rule (720 x 1280; relatively wide screens match the height). The
/// engine owns it; the caller destroys it when its service goes.
Object* OverlayCanvas(Engine& e, const char* name, int sortOrder);
/// An element filling its parent.
Object* Node(Engine& e, Object* parent, const char* name);
/// A one-line text filling its parent, centred vertically.
Object* Label(Engine& e, Object* parent, const char* name, const std::string& text, float size, Color color,
              HAlign h = HAlign::Center);

}  // namespace engine::simulated
