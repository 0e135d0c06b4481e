// The picture of "GamePlayScene": the view that pans and zooms between the
// bands, the case's one or two pictures and the tap areas of all forty
// cases (only the current case's group is shown).
#include "caseart/TapAreas.h"
#include "data/Const.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "investigation/ActiveMirror.h"
#include "investigation/GamePlayManager.h"
#include "investigation/PictureFeedback.h"
#include "investigation/PictureTaps.h"
#include "investigation/PictureZoom.h"
#include "scenes/GamePlayWiring.h"
#include "scenes/ScrollCue.h"
#include "touch/PinchScalingManager.h"
#include "ui/AdClearance.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

namespace {

using engine::Object;
namespace nodes = play_nodes;

// Hands a tap on an element of the picture to the picture's tap handling.
void SendTapsTo(Object* o, engine::Ref<PictureTaps> taps) {
    o->AddComponent<engine::PointerHandler>().onClick = [taps](engine::Vec2 p) {
        if (auto* t = taps.Get()) t->Tap(p);
    };
}

// One invisible area over an item, in picture pixels: it marks the item's
// place for layouts and tools; what a tap finds is PictureTaps' decision.
Object* MakeTapArea(Object* group, const caseart::TapArea& a, engine::Ref<PictureTaps> taps) {
    Object* area = ui::MakeNode(group, "Item" + Const::TwoDigits(a.item));
    auto& rt = ui::Rect(area);
    rt.anchorMin = {a.x / caseart::kCasePictureWidth, a.y / caseart::kCasePictureHeight};
    rt.anchorMax = {(a.x + a.w) / caseart::kCasePictureWidth, (a.y + a.h) / caseart::kCasePictureHeight};
    rt.sizeDelta = {0, 0};
    area->localPosition = {};
    area->AddComponent<engine::Image>().color = engine::Color::Clear();
    SendTapsTo(area, taps);
    return area;
}

// The brass mark on an item found, over its area's top-right corner.
Object* MakeFoundMark(Object* area) {
    Object* mark = ui::MakeNode(area, "Found");
    ui::MakeDecor(mark, "Glow", {style::Brass.r, style::Brass.g, style::Brass.b, 0.16f}, 14);
    Object* badge = ui::MakeDecor(mark, "Badge", style::Brass, 21);
    ui::Rect(badge).Place({1, 0}, {-4, 4}, {42, 42});  // inside the corner: an area at the picture's edge keeps it in view
    Object* tick = ui::MakeLabel(badge, "Label", "済", 25, style::InkText, engine::HAlign::Center,
                                 engine::VAlign::Middle);
    tick->GetComponent<engine::Text>()->bold = true;
    return mark;
}

// The answer to a tap that finds nothing: a light ring where it landed and
// a word under it. PictureFeedback places and fades it.
Object* MakeMiss(Object* picture) {
    Object* mark = picture->GetEngine().CreateObject(Leaf(nodes::kMiss), picture);
    auto& mrt = mark->AddComponent<engine::RectTransform>();
    mrt.anchorMin = mrt.anchorMax = {0, 0};
    mrt.pivot = {0.5f, 0.5f};
    mrt.sizeDelta = {92, 92};
    mark->AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    ui::MakeDecor(mark, "Ring", {style::Paper.r, style::Paper.g, style::Paper.b, 0.55f}, 46);
    Object* hole = ui::MakeDecor(mark, "Hole", {style::Ink.r, style::Ink.g, style::Ink.b, 0.35f}, 38);
    ui::Rect(hole).Fill(8);
    Object* pill = ui::MakeDecor(mark, "Pill", {style::Paper.r, style::Paper.g, style::Paper.b, 0.92f}, 20);
    ui::Rect(pill).Place({0.5f, 1}, {0, 52}, {220, 44});
    ui::MakeLabel(pill, "Label", "ここには何もない", style::SmallSize, style::InkText, engine::HAlign::Center,
                  engine::VAlign::Middle);
    return mark;
}

// The picture's view: between the two bands, or, with the interface hidden
// for the picture alone, over the whole room the bands leave; either way
// clear of the ads below.
void FitPictureView(Object* view, bool alone) {
    ui::Rect(view).Stretch({0, 0}, {1, 1}, {0, alone ? 0 : kTopBarHeight}, {0, alone ? 0 : -kBarHeight});
    if (auto* clear = view->GetComponent<ui::AdClearance>()) clear->Recapture();
}

// The tap areas of all forty cases, one hidden group per case on each
// picture; the controller shows the current case's group.
void BuildTapAreas(PlayWiring& w, Object* groups1, Object* groups2, engine::Ref<PictureTaps> taps) {
    PictureFeedback* feedback = w.feedback.Get();
    for (int stage = 1; stage <= 40; ++stage) {
        Object* g1 = ui::MakeNode(groups1, Leaf(nodes::TapAreas(1, stage)));
        Object* g2 = nullptr;
        for (const caseart::TapArea& a : caseart::CaseTapAreas(stage)) {
            if (a.picture == 2) {
                if (!g2) {
                    Object* holder2 = ui::MakeNode(groups2, Leaf(nodes::TapAreas(2, stage)));
                    holder2->AddComponent<ActiveMirror>().source = g1;
                    g2 = ui::MakeNode(holder2, "Areas");
                    g2->SetActive(false);
                }
                feedback->AddFoundMark(MakeFoundMark(MakeTapArea(g2, a, taps)), a.item);
            } else {
                feedback->AddFoundMark(MakeFoundMark(MakeTapArea(g1, a, taps)), a.item);
            }
        }
        g1->SetActive(false);
        w.gm.tapareas.push_back(g1);
    }
}

}  // namespace

void BuildPicture(PlayWiring& w) {
    ui::MakePanel(w.canvasGame, "Background", style::Ink);
    // The picture pans (and zooms) inside the space between the top bar and
    // the evidence bar (all the room above the banner while it is shown
    // alone), so that every corner of it can be reached.
    Object* view = ui::MakeNode(w.canvasGame, Leaf(nodes::kPicture));
    FitPictureView(view, false);
    ui::KeepClearOfAds(view, ui::AdClearance::How::Shorten);
    view->AddComponent<engine::Image>().color = engine::Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto& scroll = view->AddComponent<engine::ScrollView>();
    // The grid sits on the view's centre, so that a zoom (which scales the
    // content's position with it) keeps the point at the centre of the view.
    Object* grid = w.e.CreateObject(Leaf(nodes::kGrid), view);
    auto& grt = grid->AddComponent<engine::RectTransform>();
    grt.anchorMin = grt.anchorMax = grt.pivot = {0.5f, 0.5f};
    auto& layout = grid->AddComponent<engine::GridLayout>();
    layout.cellSize = {720, 1280};
    layout.columns = 1;
    layout.fitContent = true;
    scroll.viewport = view->GetComponent<engine::RectTransform>();
    scroll.content = &grt;
    AddScrollCue(view, scroll);  // until the first drag: the picture goes on below
    Object* pic1 = ui::MakePanel(grid, Leaf(nodes::kPicture1), engine::Color::White());
    Object* pic2 = ui::MakePanel(grid, Leaf(nodes::kPicture2), engine::Color::White());
    pic2->SetActive(false);
    Object* groups1 = ui::MakeNode(pic1, "TapAreas");
    Object* groups2 = ui::MakeNode(pic2, "TapAreas");
    // Over picture 1, in its own 720x1280 units and scaled with the zoom:
    // fixed-size marks that must stay on the picture (the tutorial's hand).
    // Tap areas need no such layer: they stretch with their picture.
    Object* marks = w.e.CreateObject("Marks", pic1);
    auto& mrt = marks->AddComponent<engine::RectTransform>();
    mrt.anchorMin = mrt.anchorMax = mrt.pivot = {0, 0};
    mrt.sizeDelta = layout.cellSize;

    auto& zoom = view->AddComponent<PinchScalingManager>();
    zoom.scroll = &scroll;
    zoom.content = &layout;
    zoom.wrapper = marks;
    zoom.scale = 1;
    zoom.RangeScale = {1, 3};
    zoom.RangeLimitedScale = {1, 2};
    zoom.TweenSecond = 0.3f;
    w.zoom = engine::Ref<PinchScalingManager>(&zoom);
    auto& pictureZoom = view->AddComponent<PictureZoom>();
    pictureZoom.zoom = w.zoom;
    pictureZoom.manager = w.manager;
    pictureZoom.fitView = FitPictureView;
    engine::Ref<PictureZoom> pictureZoomRef(&pictureZoom);
    zoom.onZoomApplied = [pictureZoomRef] {
        if (auto* p = pictureZoomRef.Get()) p->KeepInView();
    };
    auto& taps = view->AddComponent<PictureTaps>();
    taps.manager = w.manager;
    taps.zoom = w.zoom;
    taps.picture1 = pic1->GetComponent<engine::RectTransform>();
    taps.picture2 = pic2->GetComponent<engine::RectTransform>();
    engine::Ref<PictureTaps> tapsRef(&taps);
    SendTapsTo(pic1, tapsRef);
    SendTapsTo(pic2, tapsRef);
    // A tap that finds no item is answered where it landed; found items carry a mark.
    auto& feedback = view->AddComponent<PictureFeedback>();
    feedback.manager = w.manager;
    feedback.zoom = w.zoom;
    feedback.pictures = {pic1, pic2};
    feedback.makeMiss = MakeMiss;
    w.feedback = engine::Ref<PictureFeedback>(&feedback);
    taps.feedback = w.feedback;
    BuildTapAreas(w, groups1, groups2, tapsRef);

    w.marks = marks;
    w.pictureSize = layout.cellSize;
    w.gm.mainImg = pic1->GetComponent<engine::Image>();
    w.gm.mainImg2 = pic2->GetComponent<engine::Image>();
}

}  // namespace scenes
