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
#include "investigation/CasePanels.h"
#include "investigation/GamePlayManager.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "panels/SolvedEffectPanel.h"
#include "scenes/GamePlayWiring.h"
#include "scenes/Scenes.h"
#include "scenes/SuspenseBeat.h"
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
