#include "menus/CoverView.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void CoverView::Start() { type = 1; }

void CoverView::Show() {
    type = 1;
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    StartFade(FadeIn());
}

void CoverView::Show2() {
    type = 2;
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    StartFade(FadeIn());
}

void CoverView::Hide() {
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    StartFade(FadeOut());
}

// The latest request wins: a fade left running would go on writing the
// opacity and, ending later, set the tap catching its own way (a scene's
// slow opening fade-out would let taps through under a pending change).
void CoverView::StartFade(engine::Routine fade) {
    StopRoutine(fade_);
    fade_ = StartRoutine(std::move(fade));
}

// The opacity and the tap flag are written through the object each step
// rather than through pointers kept across frames.
void CoverView::SetOpacity(float alpha) {
    if (auto* group = GetObject().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

void CoverView::SetCatchesTaps(bool on) {
    if (auto* image = GetObject().GetComponent<engine::Image>()) image->raycastTarget = on;
}

engine::Routine CoverView::FadeIn() { return Fade(true); }

engine::Routine CoverView::FadeOut() { return Fade(false); }

// One fade: 25 steps of 0.04 (quick, type 1) or 50 of 0.02 (slow), one step
// per wait of 0.01 s on the frame clock, then the exact end value. A fade-in
// catches taps from its start; a fade-out lets them through throughout.
engine::Routine CoverView::Fade(bool in) {
    SetCatchesTaps(in);
    float alpha = in ? 0.f : 1.f;
    SetOpacity(alpha);
    const float bunkatsu = type == 1 ? 0.04f : 0.02f;
    const int steps = type == 1 ? 25 : 50;
    for (int i = 0; i < steps; ++i) {
        alpha += in ? bunkatsu : -bunkatsu;
        SetOpacity(alpha);
        co_await engine::WaitSeconds{0.01f};
    }
    SetOpacity(in ? 1.f : 0.f);
    if (!in) SetCatchesTaps(false);
}
