// Case 1's tutorial in "GamePlayScene": a tip over the picture, a hand on
// the first item, the guide that runs them (TutorialGuide) and the dialog
// that explains the play and opens the case.
#include <algorithm>
#include <string>

#include "caseart/TapAreas.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "investigation/GamePlayManager.h"
#include "investigation/TutorialGuide.h"
#include "scenes/GamePlayWiring.h"
#include "touch/Finger.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

namespace {

using engine::Object;
namespace nodes = play_nodes;

// A pointing hand, tip at its right edge (its pivot), nudging right towards
// what it points at. Drawn only: taps pass through it.
Object* MakeFinger(Object* parent, const std::string& name) {
    Object* f = parent->GetEngine().CreateObject(name, parent);
    auto& rt = f->AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {1, 0.5f};
    rt.sizeDelta = {96, 64};
    auto part = [f](const char* n, engine::Rect r, engine::Color c, float radius) {
        ui::Rect(ui::MakeDecor(f, n, c, radius)).Place({0, 0}, {r.x, r.y}, {r.w, r.h});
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

// The hand on case 1's first item, left of its area, pointing at it.
Object* MakeItemFinger(const PlayWiring& w) {
    for (const caseart::TapArea& a : caseart::CaseTapAreas(1))
        if (a.item == 0 && a.picture == 1) {
            const float toMarks = w.pictureSize.x / caseart::kCasePictureWidth;
            Object* finger = MakeFinger(w.marks, Leaf(nodes::kItemFinger));
            finger->localPosition = {std::max(96.f, (a.x + a.w * 0.3f) * toMarks), (a.y + a.h / 2) * toMarks, 0};
            finger->SetActive(false);
            return finger;
        }
    return nullptr;
}

// The dialog that explains the play and opens the case's outline.
Object* BuildTutorialDialog(PlayWiring& w, Object* tutorial) {
    Object* dialog = ui::MakeNode(w.canvasUI, Leaf(nodes::kTutorialDialog));
    Object* card = ui::MakeModalCard(dialog, "捜査のすすめ方", {640, 820});
    Object* steps = ui::MakeLabel(card, "Steps",
                                  "1. 現場のイラストをタップして、証拠品を探す。見つけた証拠品は下のバーに並ぶ。\n"
                                  "2. 4つそろうと「容疑者」ボタンが現れる。全員の証言を読もう。\n"
                                  "3. 「推理する」で、問いに答えて犯人を指名する。\n"
                                  "4. 行き詰まったら、ヒントを見ることもできる。",
                                  style::BodySize, style::InkText);
    ui::Rect(steps).Stretch({0, 0}, {1, 1}, {44, 124}, {-44, -150});
    steps->GetComponent<engine::Text>()->lineSpacing = 1.6f;
    engine::ObjectRef tutoRef(tutorial), dialogRef(dialog);
    engine::Ref<GamePlayManager> m = w.manager;
    Object* begin = ui::MakeButton(card, Leaf(nodes::kTutorialBegin), "事件の概要を見る", style::Crimson,
                                   style::LightText, [m, tutoRef, dialogRef] {
                                       if (auto* d = dialogRef.Get()) d->SetActive(false);
                                       if (auto* t = tutoRef.Get()) t->SetActive(false);
                                       if (auto* gm = m.Get()) {
                                           gm->TapSound();
                                           gm->ShowFirst();
                                       }
                                   });
    ui::Rect(begin).Place({0.5f, 1}, {0, -36}, {420, 100});
    Object* beginFinger = MakeFinger(begin, Leaf(nodes::kTutorialBeginFinger));  // the tutorial's next tap
    beginFinger->localPosition = {-4, 50, 0};
    dialog->SetActive(false);
    return dialog;
}

}  // namespace

void BuildTutorial(PlayWiring& w) {
    Object* tutorial = ui::MakeNode(w.canvasUI, Leaf(nodes::kTutorial));
    Object* tip = ui::MakeDecor(tutorial, Leaf(nodes::kTutorialTip),
                                {style::Paper.r, style::Paper.g, style::Paper.b, 0.94f}, 20);
    ui::Rect(tip).Place({0.5f, 0}, {0, kTopBarHeight + 16}, {640, 124});
    Object* tipText = ui::MakeLabel(tip, "Text", "現場のイラストをタップして、\n証拠品を4つ見つけよう。",
                                    style::BodySize, style::InkText, engine::HAlign::Center, engine::VAlign::Middle);
    tutorial->SetActive(false);
    w.gm.tutorialView = tutorial;

    // A root of its own: hiding the interface must not cut the demonstration short.
    auto& guide = w.e.CreateObject(nodes::kTutorialGuide)->AddComponent<TutorialGuide>();
    guide.itemFinger = MakeItemFinger(w);
    guide.tutorial = tutorial;
    guide.tip = tipText->GetComponent<engine::Text>();
    guide.zoom = w.zoom;
    guide.manager = w.manager;

    w.gm.tutorialView_dialog = BuildTutorialDialog(w, tutorial);
}

}  // namespace scenes
