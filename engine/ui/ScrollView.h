#pragma once
// A scroll view: drag its content inside the viewport; after a release the
// content glides on and slows down (inertia) until it comes to rest. The
// content never leaves the viewport uncovered (it is clamped, no bounce);
// content smaller than the viewport stays centred.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Clips everything under its element to the element's rectangle.
class RectMask : public Component {};

class ScrollView : public Component {
public:
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// Fraction of the velocity kept after one second of gliding.
    float decelerationRate = 0.135f;
    /// Below this speed (canvas units per second) the glide stops dead.
    float restSpeed = 1.0f;
    /// Set by whatever zooms the content with two fingers: the desktop's
    /// stand-in pinch comes down only over a zoomable view.
    bool zoomable = false;
    /// Of the drag's speed, the share kept from one 1/60 s frame to the next
    /// while the finger is down: the glide takes the speed of the last few
    /// frames, so a finger that stops before lifting does not fling.
    float dragSmoothing = 0.4f;

    /// Canvas units per second; exactly zero at rest.
    Vec2 Velocity() const { return velocity_; }
    bool Dragging() const { return dragging_; }
    /// Puts the top edge of the content at the top of the viewport and stops.
    void ScrollToTop();
    /// Moves the content by `delta` canvas units, clamped to the viewport.
    void MoveContent(Vec2 delta);
    /// Ends the glide under way: the content stays where it is.
    void Stop() { velocity_ = {}; }

    // Called by the UI system as touches arrive.
    void BeginDrag();
    void Drag(Vec2 screenDelta, float dt);
    void EndDrag();

protected:
    void Update(float dt) override;

private:
    Vec2 Clamp(Vec2 delta) const;
    float CanvasScale() const;
    Vec2 velocity_{};
    Vec2 frameDrag_{};  // canvas units dragged since the last Update
    bool dragging_ = false;
    bool toTop_ = false;
};

}  // namespace engine
