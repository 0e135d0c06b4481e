#pragma once
// A control that runs its handlers when tapped: pressed and released on it,
// without the touch turning into a drag.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;
    /// While pressed, the colours of the button and everything drawn inside
    /// it are multiplied by this.
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    /// While a mouse pointer rests on it (not pressed), those colours move
    /// this far towards white.
    float hoverLighten = 0.12f;

    /// Adds a handler. Handlers run in the order added.
    void OnClick(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    /// Runs the handlers as a tap would (tests, keyboard).
    void Click();
    bool Pressed() const { return pressed_; }
    bool Hovered() const { return hovered_; }

private:
    friend class UISystem;
    std::vector<std::function<void()>> handlers_;
    bool pressed_ = false;
    bool hovered_ = false;
};

/// Receives raw touches on its element (tap areas on a picture, and the like).
class PointerHandler : public Component {
public:
    std::function<void(Vec2 screen)> onDown;
    std::function<void(Vec2 screen)> onClick;  // pressed and released here, no drag
};

}  // namespace engine
