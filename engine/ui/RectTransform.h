#pragma once
// The rectangle of a UI element inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 top-left, 1,1
// bottom-right). With both anchors at one point the element has a fixed
// size (sizeDelta); with anchors apart it stretches with the parent, and
// sizeDelta is added to the anchored size. The pivot (fractions of the own
// rectangle) is the point placed at the anchor point plus the object's
// localPosition, and the point it turns and scales about.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};  // canvas units

    // ---- helpers for layouts ----
    /// Fixed-size element at a point of the parent (anchor = pivot = `at`).
    RectTransform& Place(Vec2 at, Vec2 position, Vec2 size);
    /// Stretch over the whole parent, inset by `inset` on every side.
    RectTransform& Fill(float inset = 0);
    /// Stretch between two anchor points, with offsets from the corners.
    RectTransform& Stretch(Vec2 aMin, Vec2 aMax, Vec2 offsetMin = {}, Vec2 offsetMax = {});

    // ---- results of the last layout ----
    /// Size in canvas units.
    Vec2 Size() const { return size_; }
    /// Local space (origin at the pivot) to screen pixels.
    const Affine& ToScreen() const { return toScreen_; }
    /// The own rectangle in local space.
    Rect LocalRect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }
    /// Screen-space bounding box of the element.
    Rect ScreenRect() const;
    /// Whether a screen point lies inside the (possibly turned) rectangle.
    bool ContainsScreenPoint(Vec2 p) const;
    /// How far the object's localPosition has moved since the last layout
    /// (parent units): what the results above do not show yet.
    Vec2 MovedSinceLayout() const;

private:
    friend class UISystem;
    Vec2 size_{};
    Affine toScreen_{};
    Vec3 laidOutPosition_{};  // localPosition at the last layout
};

}  // namespace engine
