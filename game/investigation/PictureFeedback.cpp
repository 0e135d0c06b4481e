#include "investigation/PictureFeedback.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "investigation/GamePlayManager.h"
#include "touch/PinchScalingManager.h"

void PictureFeedback::AddFoundMark(engine::Object* mark, int item) {
    mark->SetActive(false);
    marks_.push_back({mark, item});
}

void PictureFeedback::Update(float) {
    GamePlayManager* m = manager.Get();
    if (!m) return;
    // Each item's flag is read from the store once a frame, for the count
    // and for every mark that shows it.
    int found = 0;
    bool got[4] = {};
    const int total = std::min(static_cast<int>(m->items.size()), 4);
    for (int i = 0; i < total; ++i)
        if ((got[i] = m->CheckGetItems(i))) ++found;
    for (const Mark& k : marks_)
        if (engine::Object* o = k.object.Get()) {
            const bool on = k.item >= 0 && k.item < total && got[k.item];
            if (o->ActiveSelf() != on) o->SetActive(on);
        }
    if (auto* t = count.Get()) {
        std::string text = std::to_string(found) + "/" + std::to_string(total);
        if (t->text != text) t->SetText(text);
    }
}

void PictureFeedback::Miss(engine::Vec2 screen) {
    if (auto* z = zoom.Get(); z && !z->isTapOK()) return;
    engine::Object* picture = nullptr;
    for (const engine::ObjectRef& p : pictures)
        if (engine::Object* o = p.Get(); o && o->ActiveInHierarchy()) picture = o;
    auto* rt = picture ? picture->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || rt->Size().x <= 0) return;
    if (engine::Object* old = miss_.Get()) GetEngine().Destroy(old);  // one answer at a time

    // In the picture's own units, from its top-left corner.
    const engine::Vec2 local = rt->ToScreen().Inverse().Apply(screen);
    const engine::Vec2 at{local.x + rt->pivot.x * rt->Size().x, local.y + rt->pivot.y * rt->Size().y};
    engine::Object* mark = makeMiss ? makeMiss(picture) : nullptr;
    if (!mark) return;
    mark->localPosition = {at.x, at.y, 0};
    miss_ = mark;
    StartRoutine(FadeMiss(mark));
}

engine::Routine PictureFeedback::FadeMiss(engine::ObjectRef mark) {
    // Grows a little and fades, so it reads as an answer, not as a thing found.
    for (float t = 0; t < missSeconds; t += GetEngine().DeltaTime()) {
        engine::Object* o = mark.Get();
        if (!o) co_return;
        const float k = t / missSeconds;
        o->localScale = {0.8f + 0.3f * k, 0.8f + 0.3f * k, 1};
        if (auto* g = o->GetComponent<engine::CanvasGroup>()) g->alpha = k < 0.5f ? 1.f : 2 * (1 - k);
        co_await engine::NextFrame{};
    }
    if (engine::Object* o = mark.Get()) GetEngine().Destroy(o);
}
