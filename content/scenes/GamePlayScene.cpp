// "GamePlayScene": one case. The crime-scene picture(s) with the tap areas
// of all forty cases (only the current one shown), the bar of four evidence
// slots, the suspects and deduction buttons, the menu, the tutorial layer of
// case 1, eight panel parents, the shared dialog and two covers.
#include <algorithm>
#include <cmath>
#include <string>

#include "caseart/TapAreas.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "investigation/GamePlayManager.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "panels/SolvedEffectPanel.h"
#include "scenes/PictureTaps.h"
#include "scenes/PictureFeedback.h"
#include "scenes/ScrollCue.h"
#include "scenes/Scenes.h"
#include "scenes/SuspenseBeat.h"
#include "touch/Finger.h"
#include "touch/PinchScalingManager.h"
#include "ui/AdClearance.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

namespace {

using engine::Object;

// The interface keeps to two bands, so nothing floats over the picture:
constexpr float kTopBarHeight = 212;   // case label, title, menu; picture switch, hide button
constexpr float kBarHeight = 204;      // evidence slots, suspects and deduction buttons
// Below the evidence bar, the banner's area is kept free (ui::AdClearance).

// Keeps an object's active state equal to another's: the tap areas of a
// case's second picture follow the case's group, which lives on picture 1.
class ActiveMirror : public engine::Component {
public:
    engine::ObjectRef source;

protected:
    void Update(float) override {
        if (Object* s = source.Get())
            for (engine::ObjectId cid : GetObject().Children())
                if (Object* c = GetEngine().Resolve(cid); c && c->ActiveSelf() != s->ActiveSelf())
                    c->SetActive(s->ActiveSelf());
    }
};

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

// The picture's view: between the two bands, or, with the interface hidden
// for the picture alone, over the whole room the bands leave; either way
// clear of the ads below.
void FitPictureView(Object* view, bool alone) {
    ui::Rect(view).Stretch({0, 0}, {1, 1}, {0, alone ? 0 : kTopBarHeight}, {0, -kBarHeight});
    if (auto* clear = view->GetComponent<ui::AdClearance>()) {
        clear->bottom = alone ? 0 : kBarHeight;
        clear->Recapture();
    }
}

// Whether one of the case's panels, its menu or a dialog is up.
bool PanelOpen(const GamePlayManager& m, engine::Engine& e) {
    auto shown = [](const engine::ObjectRef& r) { return r && r->ActiveInHierarchy(); };
    if (shown(m.menuview) || shown(m.tutorialView_dialog)) return true;
    if (auto* d = m.checkDialog.Get(); d && d->IsOpen()) return true;
    for (const engine::ObjectRef& base : m.UIParts_Base)
        if (Object* b = base.Get())
            for (engine::ObjectId cid : b->Children())
                if (Object* panel = e.Resolve(cid); panel && panel->ActiveInHierarchy()) return true;
    return false;
}

// The zoom's companion on the picture: pinching works only while no panel,
// menu or dialog is open, the case opens on the top of the picture, the view
// grows while the picture is shown alone, and the picture keeps covering its
// view as the zoom or the view changes (the scroll view clamps its content
// only when it moves it itself).
class PictureZoom : public engine::Component {
public:
    engine::Ref<PinchScalingManager> zoom;
    engine::Ref<GamePlayManager> manager;

    /// Puts the content back inside the view, by the scroll view's rule:
    /// content larger than the view may pan until an edge meets the view's
    /// edge, smaller content stays centred. Called after every zoom step.
    void KeepInView() {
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
            float room = (content - viewLen) / 2;
            return room <= 0 ? 0.f : std::clamp(pos, -room, room);
        };
        engine::Vec3& p = grid->GetObject().localPosition;
        p.x = keep(p.x, size.x, viewSize.x);
        p.y = keep(p.y, size.y, viewSize.y);
    }

protected:
    void Update(float) override {
        auto* z = zoom.Get();
        if (!z) return;
        if (!placed_) {  // the first layout is done: open on the picture's top
            if (auto* s = z->scroll.Get()) s->MoveContent({0, 1e9f});
            placed_ = true;
        }
        z->SetStatus(!AnyPanelShown());
        if (auto* m = manager.Get(); m && m->IsPictureOnly() != alone_) {
            alone_ = !alone_;
            FitPictureView(&GetObject(), alone_);
            KeepInView();
        }
    }

private:
    // The view's size as its rectangle now asks, before the next layout
    // shows it (it changes with the picture shown alone).
    static engine::Vec2 ViewSize(const engine::RectTransform& view) {
        const Object* parent = view.GetObject().Parent();
        const auto* prt = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
        if (!prt) return view.Size();
        return prt->Size() * (view.anchorMax - view.anchorMin) + view.sizeDelta;
    }
    bool AnyPanelShown() const {
        auto* m = manager.Get();
        return m && PanelOpen(*m, GetEngine());
    }
    bool placed_ = false;
    bool alone_ = false;  // the view fills the room of the hidden interface
};

// A pointing hand, tip at its right edge (its pivot), nudging right towards
// what it points at. Drawn only: taps pass through it.
Object* MakeFinger(Object* parent, const std::string& name) {
    Object* f = parent->GetEngine().CreateObject(name, parent);
    auto& rt = f->AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {1, 0.5f};
    rt.sizeDelta = {96, 64};
    auto part = [f](const char* n, engine::Rect r, engine::Color c, float radius) {
        Object* o = ui::MakePanel(f, n, c, radius);
        ui::Rect(o).Place({0, 0}, {r.x, r.y}, {r.w, r.h});
        o->GetComponent<engine::Image>()->raycastTarget = false;
    };
    const engine::Color skin = style::Paper, edge = style::Ink;
    part("IndexEdge", {34, 6, 62, 24}, edge, 12);
    part("PalmEdge", {0, 4, 50, 58}, edge, 16);
    part("Index", {37, 9, 56, 18}, skin, 9);
    part("Palm", {3, 7, 44, 52}, skin, 13);
    part("Knuckles", {40, 30, 12, 26}, style::PaperDim, 6);
    f->AddComponent<Finger>();
    return f;
}


// Case 1's guide: the hand on the picture points at the first item until it
// is found, and once, as the tutorial opens, the picture zooms in and out to
// show that it can. On the first play, once the outline is closed, the tip
// teaches by doing, one gesture at a time: drag the picture, pinch it (or
// Ctrl + wheel), tap an item. A step done early is skipped.
class TutorialGuide : public engine::Component {
public:
    engine::ObjectRef itemFinger;
    engine::ObjectRef tutorial;  // the tip layer shown as case 1 opens
    engine::Ref<engine::Text> tip;
    engine::Ref<PinchScalingManager> zoom;
    engine::Ref<GamePlayManager> manager;
    float demoZoom = 1.5f;       // how far the demonstration zooms in
    float demoStep = 0.4f;       // s for each of: zoom in, hold, zoom out
    float dragToLearn = 120;     // canvas units the picture must be dragged
    float zoomToLearn = 1.15f;   // the zoom a pinch must reach
    float praiseSeconds = 2.5f;  // the last word stays this long

    static constexpr const char* kDragStep = "絵をドラッグして、\n現場のすみずみまで見てみよう。";
    static constexpr const char* kPinchStep = "2本の指で広げると拡大できる。\n（パソコンでは Ctrl + ホイール）";
    static constexpr const char* kTapStep = "気になる所をタップして、\n証拠品を4つ見つけよう。";
    static constexpr const char* kDone = "その調子！\n残りの証拠品も探そう。";

protected:
    void Start() override {
        // Only the first play of case 1 teaches; a replay goes straight to the case.
        coaching_ = GameManager::StageNumber() == 1 && Progress::Get(Const::TUTORIAL_PLAY) == 0;
    }

    void Update(float dt) override {
        const bool caseOne = GameManager::StageNumber() == 1;
        if (Object* f = itemFinger.Get()) {
            bool show = caseOne && coaching_ && Progress::Get(Const::ItemKey(1, 0)) == 0;
            if (f->ActiveSelf() != show) f->SetActive(show);
        }
        if (caseOne && !demoDone_ && tutorial && tutorial->ActiveInHierarchy()) {
            demoDone_ = true;
            StartRoutine(Demo());
        }
        if (coaching_) Coach(dt);
    }

private:
    // Watches the gestures and shows the first one not yet done, while the
    // outline and every panel are closed.
    void Coach(float dt) {
        GamePlayManager* m = manager.Get();
        PinchScalingManager* z = zoom.Get();
        if (!m || !z) return;
        if (auto* s = z->scroll.Get(); s && s->Dragging()) {
            if (auto* c = s->content.Get()) {
                const float y = c->GetObject().localPosition.y, x = c->GetObject().localPosition.x;
                if (wasDragging_) dragged_ += std::abs(y - lastY_) + std::abs(x - lastX_);
                lastY_ = y, lastX_ = x;
            }
            wasDragging_ = true;
        } else {
            wasDragging_ = false;
        }
        const bool started = Progress::Get(Const::TUTORIAL_PLAY) != 0;  // the outline has been shown
        if (started && !demoRunning_ && z->IsPinch() && z->GetScale() >= zoomToLearn) pinched_ = true;
        bool found = false;
        for (int i = 0; i < 4; ++i) found = found || Progress::Get(Const::ItemKey(1, i)) != 0;

        const bool open = PanelOpen(*m, GetEngine());
        const char* line = nullptr;
        stage_ = dragged_ < dragToLearn ? 0 : !pinched_ ? 1 : !found ? 2 : 3;
        if (stage_ == 0) line = kDragStep;
        else if (stage_ == 1) line = kPinchStep;
        else if (stage_ == 2) line = kTapStep;
        else {
            praise_ += open ? 0 : dt;
            line = praise_ < praiseSeconds ? kDone : nullptr;
            if (!line) coaching_ = false;
        }
        Object* t = tutorial.Get();
        if (!t || !started) return;
        const bool show = line && !open;
        if (t->ActiveSelf() != show) t->SetActive(show);
        if (auto* text = tip.Get(); text && line && text->text != line) text->SetText(line);
    }

    bool coaching_ = false, wasDragging_ = false, pinched_ = false, demoRunning_ = false;
    float dragged_ = 0, lastX_ = 0, lastY_ = 0, praise_ = 0;
    int stage_ = 0;

    // Zooms about the view's centre: up, held, back down to 1, by handing
    // the zoom a new tutorial value every frame.
    engine::Routine Demo() {
        demoRunning_ = true;
        co_await engine::WaitSeconds{0.3f};
        for (int phase = 0; phase < 3; ++phase) {
            for (float t = 0; t < demoStep; t += GetEngine().DeltaTime()) {
                float k = t / demoStep;
                float z = phase == 0 ? 1 + (demoZoom - 1) * k : phase == 1 ? demoZoom : demoZoom - (demoZoom - 1) * k;
                if (auto* p = zoom.Get()) p->SetTutoZoom(z);
                co_await engine::NextFrame{};
            }
        }
        if (auto* p = zoom.Get()) p->SetTutoZoom(1);
        demoRunning_ = false;
    }
    bool demoDone_ = false;
};

Object* SmallButton(Object* parent, const std::string& name, const std::string& label, engine::Color face,
                    std::function<void()> onClick) {
    Object* b = ui::MakeButton(parent, name, label, face, style::LightText, std::move(onClick), 26);
    return b;
}

}  // namespace

void BuildGamePlayScene(engine::Engine& e) {
    // ---- the picture ----
    Object* canvasGame = ui::MakeCanvas(e, "GameCanvas", 0);
    Object* manager = e.CreateObject("GamePlayManager");
    manager->SetTag("Manager");
    auto& gm = manager->AddComponent<GamePlayManager>();
    engine::Ref<GamePlayManager> ref(&gm);
    auto call = [ref](auto method) {
        return [ref, method] {
            if (auto* m = ref.Get()) (m->*method)();
        };
    };

    ui::MakePanel(canvasGame, "Background", style::Ink);
    // The picture pans (and zooms) inside the space between the top bar and
    // the evidence bar (all the room above the banner while it is shown
    // alone), so that every corner of it can be reached.
    Object* view = ui::MakeNode(canvasGame, "Picture");
    FitPictureView(view, false);
    ui::KeepClearOfAds(view, ui::AdClearance::How::Shorten).bottom = kBarHeight;
    view->AddComponent<engine::Image>().color = engine::Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto& scroll = view->AddComponent<engine::ScrollView>();
    // The grid sits on the view's centre, so that a zoom (which scales the
    // content's position with it) keeps the point at the centre of the view.
    Object* grid = e.CreateObject("Grid", view);
    auto& grt = grid->AddComponent<engine::RectTransform>();
    grt.anchorMin = grt.anchorMax = grt.pivot = {0.5f, 0.5f};
    auto& layout = grid->AddComponent<engine::GridLayout>();
    layout.cellSize = {720, 1280};
    layout.columns = 1;
    layout.fitContent = true;
    scroll.viewport = view->GetComponent<engine::RectTransform>();
    scroll.content = &grt;
    AddScrollCue(view, scroll);  // until the first drag: the picture goes on below
    Object* pic1 = ui::MakePanel(grid, "Main1", engine::Color::White());
    Object* pic2 = ui::MakePanel(grid, "Main2", engine::Color::White());
    pic2->SetActive(false);
    Object* groups1 = ui::MakeNode(pic1, "TapAreas");
    Object* groups2 = ui::MakeNode(pic2, "TapAreas");
    // Over picture 1, in its own 720x1280 units and scaled with the zoom:
    // fixed-size marks that must stay on the picture (the tutorial's hand).
    // Tap areas need no such layer: they stretch with their picture.
    Object* marks = e.CreateObject("Marks", pic1);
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
    engine::Ref<PinchScalingManager> zoomRef(&zoom);
    auto& pictureZoom = view->AddComponent<PictureZoom>();
    pictureZoom.zoom = zoomRef;
    pictureZoom.manager = ref;
    engine::Ref<PictureZoom> pictureZoomRef(&pictureZoom);
    zoom.onZoomApplied = [pictureZoomRef] {
        if (auto* p = pictureZoomRef.Get()) p->KeepInView();
    };
    auto& taps = view->AddComponent<PictureTaps>();
    taps.manager = ref;
    taps.zoom = zoomRef;
    taps.picture1 = pic1->GetComponent<engine::RectTransform>();
    taps.picture2 = pic2->GetComponent<engine::RectTransform>();
    engine::Ref<PictureTaps> tapsRef(&taps);
    SendTapsTo(pic1, tapsRef);
    SendTapsTo(pic2, tapsRef);
    // A tap that finds no item is answered where it landed; found items carry a mark.
    auto& feedback = view->AddComponent<PictureFeedback>();
    feedback.manager = ref;
    feedback.zoom = zoomRef;
    feedback.pictures = {pic1, pic2};
    taps.feedback = engine::Ref<PictureFeedback>(&feedback);
    for (int stage = 1; stage <= 40; ++stage) {
        Object* g1 = ui::MakeNode(groups1, "Stage" + Const::TwoDigits(stage));
        Object* g2 = nullptr;
        for (const caseart::TapArea& a : caseart::CaseTapAreas(stage)) {
            if (a.picture == 2) {
                if (!g2) {
                    Object* holder2 = ui::MakeNode(groups2, "Stage" + Const::TwoDigits(stage));
                    holder2->AddComponent<ActiveMirror>().source = g1;
                    g2 = ui::MakeNode(holder2, "Areas");
                    g2->SetActive(false);
                }
                feedback.AddFoundMark(MakeTapArea(g2, a, tapsRef), a.item);
            } else {
                feedback.AddFoundMark(MakeTapArea(g1, a, tapsRef), a.item);
            }
        }
        g1->SetActive(false);
        gm.tapareas.push_back(g1);
    }
    gm.mainImg = pic1->GetComponent<engine::Image>();
    gm.mainImg2 = pic2->GetComponent<engine::Image>();

    // ---- the interface ----
    Object* canvasUI = ui::MakeCanvas(e, "UICanvas", 10);
    Object* top = ui::MakePanel(canvasUI, "TopBar", {style::Ink.r, style::Ink.g, style::Ink.b, 0.86f});
    ui::Rect(top).Stretch({0, 0}, {1, 0}, {0, 0}, {0, kTopBarHeight});
    top->GetComponent<engine::Image>()->raycastTarget = true;
    Object* file = ui::MakeLabel(top, "File", "FILE.01", 26, style::Brass);
    ui::Rect(file).Stretch({0, 0}, {1, 0}, {28, 14}, {-200, 50});
    file->GetComponent<engine::Text>()->bold = true;
    Object* title = ui::MakeLabel(top, "Title", "", 34, style::LightText, engine::HAlign::Left, engine::VAlign::Middle);
    ui::Rect(title).Stretch({0, 0}, {1, 0}, {28, 50}, {-200, 116});
    title->GetComponent<engine::Text>()->bold = true;
    Object* menuBtn = SmallButton(top, "Menu", "メニュー", style::Slate, call(&GamePlayManager::ShowMenu));
    ui::Rect(menuBtn).Place({1, 0}, {-20, 16}, {160, 88});

    Object* uiOff = SmallButton(top, "UIOff", "絵だけを見る", style::Slate, call(&GamePlayManager::SelectUI_Off));
    ui::Rect(uiOff).Place({1, 0}, {-20, 118}, {220, 84});

    // Picture switches of the extended stages.
    Object* toPic1 = SmallButton(top, "ToPicture1", "◀ 現場1", style::Slate, [ref] {
        if (auto* m = ref.Get()) m->ChangeImage(1);
    });
    ui::Rect(toPic1).Place({0, 0}, {20, 118}, {220, 84});
    toPic1->SetActive(false);
    Object* toPic2 = SmallButton(top, "ToPicture2", "現場2 ▶", style::Slate, [ref] {
        if (auto* m = ref.Get()) m->ChangeImage(2);
    });
    ui::Rect(toPic2).Place({0, 0}, {20, 118}, {220, 84});
    toPic2->SetActive(false);
    gm.changeImgBtns = {toPic1, toPic2};

    // The evidence bar: four slots, and the suspects and deduction buttons
    // beside them once they are earned.
    Object* bar = ui::MakePanel(canvasUI, "ItemBar", {style::Ink.r, style::Ink.g, style::Ink.b, 0.9f}, 24);
    ui::Rect(bar).Place({0.5f, 1}, {0, 0}, {700, kBarHeight - 8});
    ui::KeepClearOfAds(bar, ui::AdClearance::How::Lift);
    Object* barLabel = ui::MakeLabel(bar, "Label", "証拠品", style::SmallSize - 2, style::MutedText);
    ui::Rect(barLabel).Stretch({0, 0}, {1, 0}, {22, 6}, {-22, 34});
    Object* count = ui::MakeLabel(bar, "Count", "0/4", style::SmallSize, style::Brass, engine::HAlign::Right);
    ui::Rect(count).Place({0, 0}, {364, 4}, {100, 34});
    count->GetComponent<engine::Text>()->bold = true;
    feedback.count = count->GetComponent<engine::Text>();
    // Four slots end 16 units short of the suspects and deduction buttons.
    for (int i = 0; i < 4; ++i) {
        Object* slot = ui::MakePicture(bar, "Slot" + std::to_string(i + 1), "Quest/Item/hatena");
        ui::Rect(slot).Place({0, 0}, {18.f + i * 114.f, 44}, {104, 104});
        slot->GetComponent<engine::Image>()->raycastTarget = true;
        slot->AddComponent<engine::Button>().OnClick([ref, i] {
            if (auto* m = ref.Get()) m->TapBottomItem(i);
        });
        gm.items.push_back(slot->GetComponent<engine::Image>());
    }
    Object* yougi = ui::MakeButton(bar, "Yougisha", "容疑者", style::SlateLight, style::LightText,
                                   call(&GamePlayManager::SelectYougiList), 28);
    ui::Rect(yougi).Place({1, 0}, {-16, 8}, {204, 88});
    yougi->SetActive(false);
    Object* suiri = ui::MakeButton(bar, "Suiri", "推理する", style::Crimson, style::LightText,
                                   call(&GamePlayManager::SelectSuiri), 30);
    ui::Rect(suiri).Place({1, 1}, {-16, -8}, {204, 88});
    suiri->SetActive(false);
    gm.yougi_button = yougi;
    gm.suiri_button = suiri;

    // The in-scene menu.
    Object* menu = ui::MakeNode(canvasUI, "Menu");
    Object* menuCard = ui::MakeModalCard(menu, "メニュー", {560, 420});
    Object* toSelect = ui::MakeButton(menuCard, "StageSelect", "事件ファイルへ", style::Crimson, style::LightText,
                                      call(&GamePlayManager::SelectStage_FromMenu));
    ui::Rect(toSelect).Place({0.5f, 0}, {0, 140}, {400, 96});
    Object* menuClose = ui::MakeButton(menuCard, "Close", "捜査に戻る", style::Slate, style::LightText,
                                       call(&GamePlayManager::HideMenu));
    ui::Rect(menuClose).Place({0.5f, 0}, {0, 266}, {400, 96});
    menu->SetActive(false);
    gm.menuview = menu;

    // Case 1's tutorial: a hint over the picture, and its dialog.
    Object* tutorial = ui::MakeNode(canvasUI, "Tutorial");
    Object* tip = ui::MakePanel(tutorial, "Tip", {style::Paper.r, style::Paper.g, style::Paper.b, 0.94f}, 20);
    ui::Rect(tip).Place({0.5f, 0}, {0, kTopBarHeight + 16}, {640, 124});
    tip->GetComponent<engine::Image>()->raycastTarget = false;
    Object* tipText = ui::MakeLabel(tip, "Text", "現場のイラストをタップして、\n証拠品を4つ見つけよう。",
                                    style::BodySize, style::InkText, engine::HAlign::Center, engine::VAlign::Middle);
    tutorial->SetActive(false);
    gm.tutorialView = tutorial;
    // The hand on case 1's first item, left of its area, pointing at it.
    Object* itemFinger = nullptr;
    for (const caseart::TapArea& a : caseart::CaseTapAreas(1))
        if (a.item == 0 && a.picture == 1) {
            const float toMarks = layout.cellSize.x / caseart::kCasePictureWidth;
            itemFinger = MakeFinger(marks, "Finger");
            itemFinger->localPosition = {std::max(96.f, (a.x + a.w * 0.3f) * toMarks), (a.y + a.h / 2) * toMarks, 0};
            itemFinger->SetActive(false);
        }
    // A root of its own: hiding the interface must not cut the demonstration short.
    auto& guide = e.CreateObject("TutorialGuide")->AddComponent<TutorialGuide>();
    guide.itemFinger = itemFinger;
    guide.tutorial = tutorial;
    guide.tip = tipText->GetComponent<engine::Text>();
    guide.zoom = zoomRef;
    guide.manager = ref;

    Object* tutoDialog = ui::MakeNode(canvasUI, "TutorialDialog");
    Object* tcard = ui::MakeModalCard(tutoDialog, "捜査のすすめ方", {640, 820});
    Object* steps = ui::MakeLabel(tcard, "Steps",
                                  "1. 現場のイラストをタップして、証拠品を探す。見つけた証拠品は下のバーに並ぶ。\n"
                                  "2. 4つそろうと「容疑者」ボタンが現れる。全員の証言を読もう。\n"
                                  "3. 「推理する」で、問いに答えて犯人を指名する。\n"
                                  "4. 行き詰まったら、ヒントを見ることもできる。",
                                  style::BodySize, style::InkText);
    ui::Rect(steps).Stretch({0, 0}, {1, 1}, {44, 124}, {-44, -150});
    steps->GetComponent<engine::Text>()->lineSpacing = 1.6f;
    engine::ObjectRef tutoRef(tutorial), dialogRef(tutoDialog);
    Object* begin = ui::MakeButton(tcard, "Begin", "事件の概要を見る", style::Crimson, style::LightText,
                                   [ref, tutoRef, dialogRef] {
                                       if (auto* d = dialogRef.Get()) d->SetActive(false);
                                       if (auto* t = tutoRef.Get()) t->SetActive(false);
                                       if (auto* m = ref.Get()) {
                                           m->TapSound();
                                           m->ShowFirst();
                                       }
                                   });
    ui::Rect(begin).Place({0.5f, 1}, {0, -36}, {420, 100});
    Object* beginFinger = MakeFinger(begin, "Finger");  // the tutorial's next tap
    beginFinger->localPosition = {-4, 50, 0};
    tutoDialog->SetActive(false);
    gm.tutorialView_dialog = tutoDialog;

    // Parents of the eight panels, above everything else of the interface.
    Object* parts = ui::MakeNode(canvasUI, "UIParts");
    const char* names[8] = {"FirstView", "ItemView", "SuiriView", "SuiriView02", "YougishaView", "HintView",
                            "ClearView", "GameOverView"};
    for (const char* n : names) gm.UIParts_Base.push_back(ui::MakeNode(parts, std::string(n) + "Base"));

    Object* dialog = ui::MakeCheckDialog(canvasUI);
    ui::MakeToast(canvasUI);
    gm.checkDialog = dialog->GetComponent<CheckDialog>();

    // The way back to the interface once it is hidden; on the picture's canvas.
    Object* uiOn = SmallButton(canvasGame, "UIOn", "元の画面に戻る", style::Slate, call(&GamePlayManager::SelectUI_On));
    ui::Rect(uiOn).Place({1, 0}, {-20, 24}, {200, 88});
    uiOn->SetActive(false);

    // The verdict's effect canvas, and the covers above all.
    Object* canvasEffect = ui::MakeCanvas(e, "EffectCanvas", 20);
    BuildSolvedEffect(canvasEffect);  // the stamp, ring and light sweep of a right verdict
    canvasEffect->SetActive(false);
    Object* coverCanvas = ui::MakeCanvas(e, "CoverCanvas", 30);
    Object* cover2 = ui::MakeCover(coverCanvas, "Cover2", style::Ink);
    cover2->GetComponent<engine::CanvasGroup>()->alpha = 0;
    cover2->GetComponent<engine::Image>()->raycastTarget = false;
    BuildSuspenseBeat(cover2, ref);  // the heartbeat while the verdict waits
    Object* cover = ui::MakeCover(coverCanvas, "Cover", style::Ink);

    gm.canvasGame = canvasGame;
    gm.canvasUI = canvasUI;
    gm.canvasEffect = canvasEffect;
    gm.stage_txt = file->GetComponent<engine::Text>();
    gm.title_txt = title->GetComponent<engine::Text>();
    gm.ui_off_btn = uiOff;
    gm.ui_on_btn = uiOn;
    gm.cover = cover->GetComponent<CoverView>();
    gm.cover2 = cover2->GetComponent<CoverView>();
}

}  // namespace scenes
