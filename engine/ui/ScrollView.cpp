#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

float ScrollView::CanvasScale() const {
    RectTransform* v = viewport.Get();
    float s = v ? v->ToScreen().ScaleX() : 1.f;
    return s > 0 ? s : 1.f;
}

Vec2 ScrollView::Clamp(Vec2 delta) const {
    RectTransform* v = viewport.Get();
    RectTransform* c = content.Get();
    if (!v || !c) return delta;
    float s = CanvasScale();
    Rect vr = v->ScreenRect();
    Rect cr = c->ScreenRect();
    // Moves since the last layout (several drags in one frame, a drag then
    // the glide) count too, or each would be clamped from the same old place.
    Vec2 moved = c->MovedSinceLayout();
    cr.x += moved.x * s;
    cr.y += moved.y * s;
    // Content larger than the viewport may move until an edge meets the
    // viewport's edge; smaller content stays centred.
    auto axis = [](float cPos, float cLen, float vPos, float vLen, float d) {
        if (cLen <= vLen) return vPos + (vLen - cLen) / 2 - cPos;
        float next = cPos + d;
        return std::clamp(next, vPos + vLen - cLen, vPos) - cPos;
    };
    Vec2 out{};
    out.x = horizontal ? axis(cr.x, cr.w, vr.x, vr.w, delta.x * s) / s : 0;
    out.y = vertical ? axis(cr.y, cr.h, vr.y, vr.h, delta.y * s) / s : 0;
    return out;
}

void ScrollView::MoveContent(Vec2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 d = Clamp(delta);
    c->GetObject().localPosition.x += d.x;
    c->GetObject().localPosition.y += d.y;
}

void ScrollView::ScrollToTop() {
    velocity_ = {};
    toTop_ = true;
    MoveContent({0, 1e9f});
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
    frameDrag_ = {};
}

void ScrollView::Drag(Vec2 screenDelta, float) {
    Vec2 delta = screenDelta / CanvasScale();
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    MoveContent(delta);
    // The speed is measured once per frame (Update), from all of the frame's
    // moves: a mouse reports several per frame, a resting finger none.
    frameDrag_ = frameDrag_ + delta;
}

void ScrollView::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::Update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        const float keep = std::pow(dragSmoothing, dt * 60);
        velocity_ = velocity_ * keep + (frameDrag_ / dt) * (1 - keep);
        frameDrag_ = {};
        return;
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    Vec2 before = velocity_;
    MoveContent(velocity_ * dt);
    float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    // Stop dead at the edges and once slow, so "at rest" means exactly zero.
    Vec2 moved = Clamp(before * dt);
    if (std::fabs(moved.x) < std::fabs(before.x * dt) * 0.5f) velocity_.x = 0;
    if (std::fabs(moved.y) < std::fabs(before.y * dt) * 0.5f) velocity_.y = 0;
    if (velocity_.Length() < restSpeed) velocity_ = {};
}

}  // namespace engine
