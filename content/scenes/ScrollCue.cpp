/*
 * Hangs a hint at the foot of a scroll view and bobs it until the player first drags. AddScrollCue
 * builds the pill and gives it, with the scroll view, to a component on the view; its Update moves
 * the pill and, on a drag, hides it and switches itself off.
 */
#include "scenes/ScrollCue.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/GamePlayWiring.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace {
constexpr float kFootGap = 28;  // between the pill and the view's foot
constexpr float kPi = 3.14159265f;
}  // namespace

void ScrollCue::Update(float dt) {
    engine::Object* pill = cue.Get();
    auto* s = scroll.Get();
    if (!pill || !s) return;
    if (s->Dragging()) {
        // The player has found out: the cue has done its work.
        pill->SetActive(false);
        SetEnabled(false);
        return;
    }
    t_ = std::fmod(t_ + dt, bobSeconds);
    // With 1.4 s and 8 units, the pill sits at -28 when t_ is 0, rises to -36 at 0.7 and is back
    // at the wrap, so the loop has no jump.
    pill->localPosition.y = -kFootGap - bobHeight * 0.5f * (1 - std::cos(2 * kPi * t_ / bobSeconds));
}

ScrollCue& AddScrollCue(engine::Object* view, engine::ScrollView& scroll) {
    engine::Object* pill = ui::MakePanel(view, scenes::Leaf(play_nodes::kScrollCue), {style::Ink.r, style::Ink.g, style::Ink.b, 0.78f}, 30);
    pill->GetComponent<engine::Image>()->raycastTarget = false;
    ui::Rect(pill).Place({0.5f, 1}, {0, -kFootGap}, {380, 64});
    ui::MakeLabel(pill, "Label", "▼ 絵は下に続きます", style::SmallSize + 2, style::LightText, engine::HAlign::Center,
                  engine::VAlign::Middle);
    auto& cue = view->AddComponent<ScrollCue>();
    cue.scroll = &scroll;
    cue.cue = pill;
    return cue;
}
