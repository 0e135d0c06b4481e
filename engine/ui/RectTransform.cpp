/*
 * Sets an element's anchors, pivot, size and position, and maps its rectangle to and from the
 * screen. The setters only write what a layout takes in; the queries read the size and transform
 * stored at the last layout.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

RectTransform& RectTransform::Place(Vec2 at, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = at;
    GetObject().localPosition = {position.x, position.y, 0};
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Fill(float inset) { return Stretch({0, 0}, {1, 1}, {inset, inset}, {-inset, -inset}); }

RectTransform& RectTransform::Stretch(Vec2 aMin, Vec2 aMax, Vec2 offsetMin, Vec2 offsetMax) {
    anchorMin = aMin;
    anchorMax = aMax;
    pivot = {0.5f, 0.5f};
    // Fill(10) arrives here with offsets (10, 10) and (-10, -10): sizeDelta becomes -20 on each
    // axis, 20 less than the parent, and the centre stays at 0.
    sizeDelta = offsetMax - offsetMin;
    Vec2 center = (offsetMin + offsetMax) * 0.5f;
    GetObject().localPosition = {center.x, center.y, 0};
    return *this;
}

Rect RectTransform::ScreenRect() const {
    Rect r = LocalRect();
    Vec2 corners[4] = {toScreen_.Apply({r.x, r.y}), toScreen_.Apply({r.x + r.w, r.y}),
                       toScreen_.Apply({r.x, r.y + r.h}), toScreen_.Apply({r.x + r.w, r.y + r.h})};
    // A turned element can have any corner outermost, so all four count.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    Vec2 local = toScreen_.Inverse().Apply(p);
    return LocalRect().Contains(local);
}

Vec2 RectTransform::MovedSinceLayout() const {
    const Vec3& now = GetObject().localPosition;
    return {now.x - laidOutPosition_.x, now.y - laidOutPosition_.y};
}

}  // namespace engine
