/*
 * Checks every frame whether pinching is allowed and whether the view must change between its
 * normal and picture-alone layouts. KeepInView then corrects the content's position for the new
 * view size.
 */
#include "investigation/PictureZoom.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "investigation/GamePlayManager.h"
#include "investigation/PanelsOpen.h"
#include "touch/PinchScalingManager.h"

void PictureZoom::KeepInView() {
    auto* z = zoom.Get();
    engine::ScrollView* s = z ? z->scroll.Get() : nullptr;
    engine::GridLayout* grid = z ? z->content.Get() : nullptr;
    engine::RectTransform* view = s ? s->viewport.Get() : nullptr;
    if (!grid || !view) return;
    const engine::Vec2 viewSize = ViewSize(*view);
    if (viewSize.x <= 0) return;
    // One cell (picture) is shown at a time.
    engine::Vec2 size = grid->cellSize + grid->padding * 2;
    auto keep = [](float pos, float content, float viewLen) {
        // Content of 1000 in a view of 600 leaves room 200, so the position stays within -200 and
        // 200; content of 500 gives -50 and is centred at 0.
        float room = (content - viewLen) / 2;
        return room <= 0 ? 0.f : std::clamp(pos, -room, room);
    };
    engine::Vec3& p = grid->GetObject().localPosition;
    p.x = keep(p.x, size.x, viewSize.x);
    p.y = keep(p.y, size.y, viewSize.y);
}

void PictureZoom::Update(float) {
    auto* z = zoom.Get();
    if (!z) return;
    if (!placed_) {  // the first layout is done: open on the picture's top
        // The huge offset relies on the scroll view clamping its own moves, which stops the
        // content at its edge.
        if (auto* s = z->scroll.Get()) s->MoveContent({0, 1e9f});
        placed_ = true;
    }
    GamePlayManager* m = manager.Get();
    z->SetStatus(!(m && AnyPanelOpen(*m, GetEngine())));
    if (m && m->IsPictureOnly() != alone_) {
        alone_ = !alone_;
        if (fitView) fitView(&GetObject(), alone_);
        // The laid-out size is still the old one here, which is why KeepInView measures through
        // ViewSize.
        KeepInView();
    }
}

engine::Vec2 PictureZoom::ViewSize(const engine::RectTransform& view) {
    const engine::Object* parent = view.GetObject().Parent();
    const auto* prt = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!prt) return view.Size();
    // A parent 1000 wide with anchors 0 to 1 and a sizeDelta of -200 gives 800.
    return prt->Size() * (view.anchorMax - view.anchorMin) + view.sizeDelta;
}
