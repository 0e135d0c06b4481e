#include "menus/CoverView.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void CoverView::Start() { type = 1; }

void CoverView::Show() {
    type = 1;
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    StartRoutine(FadeIn());
}

void CoverView::Show2() {
    type = 2;
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    StartRoutine(FadeIn());
}

void CoverView::Hide() {
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    StartRoutine(FadeOut());
}

// The opacity and the tap flag are written through the object each step
// rather than through pointers kept across frames.
void CoverView::SetOpacity(float alpha) {
    if (auto* group = GetObject().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

void CoverView::SetCatchesTaps(bool on) {
    if (auto* image = GetObject().GetComponent<engine::Image>()) image->raycastTarget = on;
}

engine::Routine CoverView::FadeIn() {
    SetCatchesTaps(true);
    SetOpacity(0);
    float alpha = 0;
    float bunkatsu = type == 1 ? 0.04f : 0.02f;
    int steps = type == 1 ? 25 : 50;
    for (int i = 0; i < steps; ++i) {
        alpha += bunkatsu;
        SetOpacity(alpha);
        co_await engine::WaitSeconds{0.01f};
    }
    SetOpacity(1);
}

engine::Routine CoverView::FadeOut() {
    SetCatchesTaps(false);
    SetOpacity(1);
    float alpha = 1;
    float bunkatsu = type == 1 ? 0.04f : 0.02f;
    int steps = type == 1 ? 25 : 50;
    for (int i = 0; i < steps; ++i) {
        alpha -= bunkatsu;
        SetOpacity(alpha);
        co_await engine::WaitSeconds{0.01f};
    }
    SetOpacity(0);
    SetCatchesTaps(false);
}
