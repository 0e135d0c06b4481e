// "GamePlayScene": one case. The crime-scene picture(s) with the tap areas
// of all forty cases (only the current one shown), the top bar, the bar of
// four evidence slots with the suspects and deduction buttons, the menu,
// the tutorial layer of case 1, eight panel parents, the shared dialog and
// two covers. Each part has its sub-builder (GamePlayWiring.h); the node
// names tests and tools use are in GamePlayNodes.h.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "investigation/CasePanels.h"
#include "investigation/GamePlayManager.h"
#include "investigation/SuspenseBeat.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "panels/SolvedEffectPanel.h"
#include "scenes/GamePlayWiring.h"
#include "scenes/Scenes.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

using engine::Object;
namespace nodes = play_nodes;

std::function<void()> PlayWiring::Call(void (GamePlayManager::*method)()) const {
    return [m = manager, method] {
        if (auto* gm = m.Get()) (gm->*method)();
    };
}

namespace {

// The heartbeat while the verdict waits, on the slow cover `cover2`: a ring,
// two portrait frames and a line, run by SuspenseBeat.
void BuildSuspenseBeat(Object* cover2, engine::Ref<GamePlayManager> manager) {
    Object* layer = ui::MakeNode(cover2, Leaf(nodes::kSuspense));
    // On the cover, which stays active: the layer itself is hidden between suspenses.
    auto& beat = cover2->AddComponent<SuspenseBeat>();
    beat.cover = cover2->GetComponent<CoverView>();
    beat.manager = manager;
    beat.layer = layer;
    Object* ring = ui::MakeDecor(layer, "Ring", {style::Crimson.r, style::Crimson.g, style::Crimson.b, 1}, 200);
    ui::Rect(ring).Place({0.5f, 0.5f}, {0, -60}, {400, 400});
    ring->AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    Object* hole = ui::MakeDecor(ring, "Hole", style::Ink, 190);
    ui::Rect(hole).Fill(10);
    beat.ring = ring;
    for (int i = 0; i < 2; ++i) {
        Object* frame = ui::MakeDecor(layer, i == 0 ? "Portrait1" : "Portrait2", style::Brass, 12);
        ui::Rect(frame).Place({0.5f, 0.5f}, {0, -60}, {240, 300});
        Object* back = ui::MakeDecor(frame, "Back", style::Slate, 8);
        ui::Rect(back).Fill(6);
        Object* pic = ui::MakePicture(back, "Picture", "");
        ui::Rect(pic).Fill(4);
        beat.frames.push_back(frame);
        beat.portraits.push_back(pic->GetComponent<engine::Image>());
    }
    Object* text = ui::MakeLabel(layer, "Line", "", style::BodySize, style::LightText, engine::HAlign::Center,
                                 engine::VAlign::Middle);
    ui::Rect(text).Place({0.5f, 0.5f}, {0, 170}, {640, 60});
    beat.line = text->GetComponent<engine::Text>();
    layer->SetActive(false);
}

}  // namespace

void BuildPanels(PlayWiring& w) {
    // Above everything else of the interface.
    Object* parts = ui::MakeNode(w.canvasUI, Leaf(nodes::kPanels));
    for (std::string_view name : kCasePanels) w.gm.UIParts_Base.push_back(ui::MakeNode(parts, std::string(name) + "Base"));
    Object* dialog = ui::MakeCheckDialog(w.canvasUI);
    ui::MakeToast(w.canvasUI);
    w.gm.checkDialog = dialog->GetComponent<CheckDialog>();
}

void BuildCovers(PlayWiring& w) {
    Object* canvasEffect = ui::MakeCanvas(w.e, nodes::kEffectCanvas, 20);
    BuildSolvedEffect(canvasEffect);  // the stamp, ring and light sweep of a right verdict
    canvasEffect->SetActive(false);
    Object* coverCanvas = ui::MakeCanvas(w.e, nodes::kCoverCanvas, 30);
    Object* cover2 = ui::MakeCover(coverCanvas, Leaf(nodes::kCover2), style::Ink);
    cover2->GetComponent<engine::CanvasGroup>()->alpha = 0;
    cover2->GetComponent<engine::Image>()->raycastTarget = false;
    BuildSuspenseBeat(cover2, w.manager);  // the heartbeat while the verdict waits
    Object* cover = ui::MakeCover(coverCanvas, Leaf(nodes::kCover), style::Ink);
    w.gm.canvasEffect = canvasEffect;
    w.gm.cover = cover->GetComponent<CoverView>();
    w.gm.cover2 = cover2->GetComponent<CoverView>();
}

void BuildGamePlayScene(engine::Engine& e) {
    Object* canvasGame = ui::MakeCanvas(e, nodes::kGameCanvas, 0);
    Object* manager = e.CreateObject("GamePlayManager");
    manager->SetTag("Manager");
    auto& gm = manager->AddComponent<GamePlayManager>();
    PlayWiring w{e, gm, engine::Ref<GamePlayManager>(&gm), canvasGame};

    BuildPicture(w);
    w.canvasUI = ui::MakeCanvas(e, nodes::kUICanvas, 10);
    BuildTopBar(w);
    BuildEvidenceBar(w);
    BuildMenu(w);
    BuildTutorial(w);
    BuildPanels(w);
    BuildCovers(w);

    gm.canvasGame = canvasGame;
    gm.canvasUI = w.canvasUI;
}

}  // namespace scenes
