// The two bands of "GamePlayScene" around the picture (the top bar, the
// evidence bar) and the menu the top bar opens.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "investigation/GamePlayManager.h"
#include "investigation/PictureFeedback.h"
#include "scenes/GamePlayWiring.h"
#include "ui/AdClearance.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

namespace {

using engine::Object;
namespace nodes = play_nodes;

// Gives the bar's buttons one look (slate, light text, size 26). The callback is taken by value
// and moved on, so a caller can pass a temporary lambda.
Object* SmallButton(Object* parent, const std::string& name, const std::string& label, std::function<void()> onClick) {
    return ui::MakeButton(parent, name, label, style::Slate, style::LightText, std::move(onClick), 26);
}

}  // namespace

// Needs w.canvasUI, which BuildGamePlayScene makes only after BuildPicture. The widgets are built
// first and handed to the manager's fields at the end, so the manager needs no lookup by name.
void BuildTopBar(PlayWiring& w) {
    Object* top = ui::MakePanel(w.canvasUI, Leaf(nodes::kTopBar), {style::Ink.r, style::Ink.g, style::Ink.b, 0.86f});
    ui::Rect(top).Stretch({0, 0}, {1, 0}, {0, 0}, {0, kTopBarHeight});
    // Makes the bar itself a hit target, so a tap between its buttons lands on the bar and not on
    // the picture's canvas below.
    top->GetComponent<engine::Image>()->raycastTarget = true;
    Object* file = ui::MakeLabel(top, Leaf(nodes::kFileLabel), "FILE.01", 26, style::Brass);
    // The right inset of 200 keeps the text off the menu button, which takes 160 units plus a
    // margin of 20. The title starts at 50, where this label ends.
    ui::Rect(file).Stretch({0, 0}, {1, 0}, {28, 14}, {-200, 50});
    file->GetComponent<engine::Text>()->bold = true;
    Object* title = ui::MakeLabel(top, Leaf(nodes::kTitle), "", 34, style::LightText, engine::HAlign::Left,
                                  engine::VAlign::Middle);
    ui::Rect(title).Stretch({0, 0}, {1, 0}, {28, 50}, {-200, 116});
    title->GetComponent<engine::Text>()->bold = true;
    Object* menuBtn = SmallButton(top, Leaf(nodes::kMenuButton), "メニュー", w.Call(&GamePlayManager::ShowMenu));
    ui::Rect(menuBtn).Place({1, 0}, {-20, 16}, {160, 88});

    Object* uiOff = SmallButton(top, Leaf(nodes::kUIOff), "絵だけを見る", w.Call(&GamePlayManager::SelectUI_Off));
    ui::Rect(uiOff).Place({1, 0}, {-20, 118}, {220, 84});

    // Picture switches of the extended stages.
    engine::Ref<GamePlayManager> m = w.manager;
    // PlayWiring::Call takes only methods without parameters, so the picture number needs its own
    // lambda. The Ref is checked on each tap, and a tap after the manager is gone does nothing.
    Object* toPic1 = SmallButton(top, Leaf(nodes::kToPicture1), "◀ 現場1", [m] {
        if (auto* gm = m.Get()) gm->ChangeImage(1);
    });
    ui::Rect(toPic1).Place({0, 0}, {20, 118}, {220, 84});
    toPic1->SetActive(false);
    Object* toPic2 = SmallButton(top, Leaf(nodes::kToPicture2), "現場2 ▶", [m] {
        if (auto* gm = m.Get()) gm->ChangeImage(2);
    });
    // The same rectangle as the other picture switch, so the two would overlap if both were
    // active. Both start hidden.
    ui::Rect(toPic2).Place({0, 0}, {20, 118}, {220, 84});
    toPic2->SetActive(false);

    // The way back to the interface once it is hidden; on the picture's canvas.
    Object* uiOn = SmallButton(w.canvasGame, Leaf(nodes::kUIOn), "元の画面に戻る", w.Call(&GamePlayManager::SelectUI_On));
    ui::Rect(uiOn).Place({1, 0}, {-20, 24}, {200, 88});
    uiOn->SetActive(false);

    // The order matters: index 0 leads to picture 1 and index 1 to picture 2.
    w.gm.changeImgBtns = {toPic1, toPic2};
    w.gm.stage_txt = file->GetComponent<engine::Text>();
    w.gm.title_txt = title->GetComponent<engine::Text>();
    w.gm.ui_off_btn = uiOff;
    w.gm.ui_on_btn = uiOn;
}

void BuildEvidenceBar(PlayWiring& w) {
    Object* bar =
        ui::MakePanel(w.canvasUI, Leaf(nodes::kItemBar), {style::Ink.r, style::Ink.g, style::Ink.b, 0.9f}, 24);
    // Anchored at the bottom centre. The picture's view ends kBarHeight above the bottom, so a bar
    // 8 units lower than that leaves a thin gap between them.
    ui::Rect(bar).Place({0.5f, 1}, {0, 0}, {700, kBarHeight - 8});
    ui::KeepClearOfAds(bar, ui::AdClearance::How::Lift);
    Object* barLabel = ui::MakeLabel(bar, "Label", "証拠品", style::SmallSize - 2, style::MutedText);
    ui::Rect(barLabel).Stretch({0, 0}, {1, 0}, {22, 6}, {-22, 34});
    Object* count =
        ui::MakeLabel(bar, Leaf(nodes::kItemCount), "0/4", style::SmallSize, style::Brass, engine::HAlign::Right);
    // Ends at 364 + 100 = 464, level with the right edge of the last slot.
    ui::Rect(count).Place({0, 0}, {364, 4}, {100, 34});
    count->GetComponent<engine::Text>()->bold = true;
    // BuildPicture sets w.feedback, so it has to run first; otherwise this check skips the link
    // and the count stays unconnected without any error.
    if (auto* feedback = w.feedback.Get()) feedback->count = count->GetComponent<engine::Text>();
    // Four slots end 16 units short of the suspects and deduction buttons.
    engine::Ref<GamePlayManager> m = w.manager;
    for (int i = 0; i < 4; ++i) {
        Object* slot = ui::MakePicture(bar, Leaf(nodes::Slot(i + 1)), "Quest/Item/hatena");
        // A step of 114 is a slot of 104 plus a gap of 10. For i = 3 the slot runs from 360 to
        // 464, and the buttons start at 700 - 16 - 204 = 480.
        ui::Rect(slot).Place({0, 0}, {18.f + i * 114.f, 44}, {104, 104});
        slot->GetComponent<engine::Image>()->raycastTarget = true;
        // Captures i by value, so each slot keeps its own index. The index counts from 0 while
        // node names count from 1: the node for Slot(3) sends 2.
        slot->AddComponent<engine::Button>().OnClick([m, i] {
            if (auto* gm = m.Get()) gm->TapBottomItem(i);
        });
        // Pushed in loop order, so a slot's position in items follows the index its tap sends.
        w.gm.items.push_back(slot->GetComponent<engine::Image>());
    }
    Object* yougi = ui::MakeButton(bar, Leaf(nodes::kYougishaButton), "容疑者", style::SlateLight, style::LightText,
                                   w.Call(&GamePlayManager::SelectYougiList), 28);
    ui::Rect(yougi).Place({1, 0}, {-16, 8}, {204, 88});
    yougi->SetActive(false);
    Object* suiri = ui::MakeButton(bar, Leaf(nodes::kSuiriButton), "推理する", style::Crimson, style::LightText,
                                   w.Call(&GamePlayManager::SelectSuiri), 30);
    // Shares the right-hand column with the suspects button, but hangs from the bottom edge while
    // that one hangs from the top.
    ui::Rect(suiri).Place({1, 1}, {-16, -8}, {204, 88});
    suiri->SetActive(false);
    w.gm.yougi_button = yougi;
    w.gm.suiri_button = suiri;
}

// Built after both bars on the same canvas, so that the menu lies over them. Card and buttons sit
// under one root, and switching that root shows or hides them together.
void BuildMenu(PlayWiring& w) {
    Object* menu = ui::MakeNode(w.canvasUI, Leaf(nodes::kMenu));
    Object* card = ui::MakeModalCard(menu, "メニュー", {560, 420});
    Object* toSelect = ui::MakeButton(card, Leaf(nodes::kMenuToStageSelect), "事件ファイルへ", style::Crimson,
                                      style::LightText, w.Call(&GamePlayManager::SelectStage_FromMenu));
    ui::Rect(toSelect).Place({0.5f, 0}, {0, 140}, {400, 96});
    Object* close = ui::MakeButton(card, Leaf(nodes::kMenuClose), "捜査に戻る", style::Slate, style::LightText,
                                   w.Call(&GamePlayManager::HideMenu));
    // The first button spans 140 to 236, so this one starts 30 units below it and ends at 362 of
    // the card's 420.
    ui::Rect(close).Place({0.5f, 0}, {0, 266}, {400, 96});
    menu->SetActive(false);
    w.gm.menuview = menu;
}

}  // namespace scenes
