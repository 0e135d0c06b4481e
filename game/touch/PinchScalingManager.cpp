#include "touch/PinchScalingManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"

namespace {

float Distance(const engine::Touch& a, const engine::Touch& b) { return (a.position - b.position).Length(); }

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
    tutoTime = 0;
    isTuto = true;
    scale = std::clamp(new_scale, RangeScale.min, RangeScale.max);
    center = ContentPosition() / scale;
    isPinch = true;
}

void PinchScalingManager::Start() {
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
    if (!isPlaying) return;
    if (!isTouchOK) {
        touchTime += dt;
        if (touchTime >= TweenSecond) isTouchOK = true;
    }
    if (!isTuto) MobileControl();
}

void PinchScalingManager::MobileControl() {
    const engine::Input& input = GetEngine().GetInput();
    const int touches = input.TouchCount();
    if (isPinch) {
        if (touches < 2) {
            isPinch = false;
            isTouchOK = false;
            touchTime = 0;
            StartGlideBack();
            return;
        }
        float d = Distance(input.GetTouch(0), input.GetTouch(1));
        scale = std::clamp(d / max_distance, RangeScale.min, RangeScale.max);
        UpdateScaling();
        touchTime = 0;
        isTouchOK = false;
    } else if (touches == 2) {
        touchTime = 0;
        isTouchOK = false;
        center = ContentPosition() / scale;
        isPinch = true;
        max_distance = Distance(input.GetTouch(0), input.GetTouch(1)) / scale;
    }
}

void PinchScalingManager::UpdateScaling() {
    if (auto* grid = content.Get()) grid->cellSize = defauldCellSize * scale;
    if (auto* rt = contentRect.Get()) rt->GetObject().localPosition = center * scale;
    if (engine::Object* w = wrapper.Get()) w->localScale = {scale, scale, 1};
    if (onZoomApplied) onZoomApplied();
}

void PinchScalingManager::StartGlideBack() {
    float limited = std::clamp(scale, RangeLimitedScale.min, RangeLimitedScale.max);
    StartRoutine(TweenLimitedScale(limited));
}

engine::Routine PinchScalingManager::TweenLimitedScale(float limited) {
    // Linear in time and not snapped at the end: the zoom may pass `limited`
    // by up to one frame's share. Other glides may run beside this one.
    if (scale == limited) co_return;
    float timer = 0;
    const float diff = scale - limited;
    while (timer < TweenSecond) {
        const float dt = GetEngine().DeltaTime();
        timer += dt;
        scale -= diff * dt / TweenSecond;
        UpdateScaling();
        co_await engine::NextFrame{};
    }
}
