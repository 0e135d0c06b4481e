#include "touch/PinchScalingManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"

namespace {

const engine::Touch* Held(const engine::Input& input, int fingerId) {
    for (const engine::Touch& t : input.Touches())
        if (t.fingerId == fingerId && t.phase != engine::TouchPhase::Ended) return &t;
    return nullptr;
}

}  // namespace

engine::Vec3 PinchScalingManager::ContentPosition() const {
    auto* rt = contentRect.Get();
    return rt ? rt->GetObject().localPosition : engine::Vec3{};
}

engine::Vec3 PinchScalingManager::GetScrollCenter() const { return ContentPosition(); }

bool PinchScalingManager::isTapOK() const {
    auto* s = scroll.Get();
    float moving = s ? s->Velocity().SqrLength() : 0.f;
    return moving < 1e-10f && isTouchOK;
}

void PinchScalingManager::SetTutoZoom(float new_scale) {
    StopGlide();
    tutoTime = 0;
    isTuto = true;
    scale = std::clamp(new_scale, RangeScale.min, RangeScale.max);
    focus = {};
    center = ContentPosition() / scale;
    isPinch = true;
}

void PinchScalingManager::Start() {
    if (auto* s = scroll.Get()) s->zoomable = true;
    if (auto* grid = content.Get()) {
        contentRect = grid->GetObject().GetComponent<engine::RectTransform>();
        defauldCellSize = grid->cellSize;
    }
    center = ContentPosition() / scale;
    UpdateScaling();
    if (auto* rt = contentRect.Get()) {
        rt->GetObject().localPosition.x *= scale;
        rt->GetObject().localPosition.y *= scale;
    }
}

void PinchScalingManager::Update(float dt) {
    if (isTuto) {
        if (tutoTime >= tutoMaxTime) {
            isPinch = false;
            StartGlideBack();
            isTuto = false;
        } else {
            float v = GetEngine().GetInput().GetAxisRaw("Vertical");
            scale = std::clamp(scale + v * dt, RangeScale.min, RangeScale.max);
            UpdateScaling();
            tutoTime += dt;
        }
    }
    if (!isPlaying) {
        if (isTuto) WakeAfter(tutoMaxTime - tutoTime);
        return;
    }
    if (!isTouchOK) {
        touchTime += dt;
        if (touchTime >= TweenSecond) isTouchOK = true;
    }
    if (!isTuto) MobileControl();
    if (isTuto) WakeAfter(tutoMaxTime - tutoTime);
    if (!isTouchOK) WakeAfter(TweenSecond - touchTime);
}

void PinchScalingManager::WakeAfter(float seconds) {
    // These timers run in Update: a frame loop that sleeps while nothing is
    // due must still wake when they end, or a quick tap after a pause is
    // read (input comes before Update) while taps are still refused.
    engine::Engine& e = GetEngine();
    e.RequestWakeAt(e.TimeNs() + static_cast<int64_t>(std::max(0.f, seconds) * 1e9f) + 1);
}

engine::Vec3 PinchScalingManager::ContentSpace(engine::Vec2 screen) const {
    // The content's position is its pivot's offset from its anchor point in
    // the parent's rectangle, in the parent's units.
    auto* rt = contentRect.Get();
    engine::Object* parent = rt ? rt->GetObject().Parent() : nullptr;
    auto* prt = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!prt) return {};
    engine::Vec2 local = prt->ToScreen().Inverse().Apply(screen);
    engine::Vec2 anchor = (rt->anchorMin - prt->pivot) * prt->Size();
    return {local.x - anchor.x, local.y - anchor.y, 0};
}

void PinchScalingManager::MobileControl() {
    const engine::Input& input = GetEngine().GetInput();
    if (isPinch) {
        // A lifted finger no longer counts: where it left the glass says
        // nothing about the zoom the player chose.
        const engine::Touch* a = Held(input, pinchFingers_[0]);
        const engine::Touch* b = Held(input, pinchFingers_[1]);
        if (!a || !b) {
            isPinch = false;
            isTouchOK = false;
            touchTime = 0;
            // The fingers dragged the view too; the zoom placed the picture.
            if (auto* s = scroll.Get()) s->Stop();
            StartGlideBack();
            return;
        }
        float d = (a->position - b->position).Length();
        scale = std::clamp(d / max_distance, RangeScale.min, RangeScale.max);
        focus = ContentSpace((a->position + b->position) / 2);
        UpdateScaling();
        touchTime = 0;
        isTouchOK = false;
        return;
    }
    int held = 0;
    const engine::Touch* two[2] = {};
    for (const engine::Touch& t : input.Touches())
        if (t.phase != engine::TouchPhase::Ended && held++ < 2) two[held - 1] = &t;
    if (held != 2) return;
    const float d = (two[0]->position - two[1]->position).Length();
    // Two fingers at one point give no distance to measure a zoom against.
    if (d < kMinPinchDistance) return;
    StopGlide();
    touchTime = 0;
    isTouchOK = false;
    focus = ContentSpace((two[0]->position + two[1]->position) / 2);
    center = (ContentPosition() - focus) / scale;
    isPinch = true;
    pinchFingers_[0] = two[0]->fingerId;
    pinchFingers_[1] = two[1]->fingerId;
    max_distance = d / scale;
}

void PinchScalingManager::UpdateScaling() {
    if (auto* grid = content.Get()) grid->cellSize = defauldCellSize * scale;
    if (auto* rt = contentRect.Get()) {
        engine::Vec3& p = rt->GetObject().localPosition;
        engine::Vec3 placed = focus + center * scale;
        p.x = placed.x;
        p.y = placed.y;
    }
    if (engine::Object* w = wrapper.Get()) w->localScale = {scale, scale, 1};
    if (onZoomApplied) onZoomApplied();
}

void PinchScalingManager::StopGlide() {
    if (glide_) StopRoutine(glide_);
    glide_ = 0;
}

void PinchScalingManager::StartGlideBack() {
    StopGlide();
    float limited = std::clamp(scale, RangeLimitedScale.min, RangeLimitedScale.max);
    glide_ = StartRoutine(TweenLimitedScale(limited));
}

engine::Routine PinchScalingManager::TweenLimitedScale(float limited) {
    // Linear in time, about the point the pinch last held, and ending exactly
    // on `limited`: an overshoot below the range would uncover the view.
    if (scale == limited) co_return;
    float timer = 0;
    const float from = scale;
    while (timer < TweenSecond) {
        timer += GetEngine().DeltaTime();
        scale = from + (limited - from) * std::min(1.f, timer / TweenSecond);
        UpdateScaling();
        co_await engine::NextFrame{};
    }
    glide_ = 0;
}
