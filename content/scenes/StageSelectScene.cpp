// "StageSelectScene": the forty case files in a scrolling grid.
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/Const.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "menus/OpenAtNewestCase.h"
#include "menus/StageCell.h"
#include "menus/StageSelectManager.h"
#include "scenes/Scenes.h"
#include "ui/AdClearance.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

namespace {
using engine::Object;

// Two columns take 2 * 316 + 20 = 652 units, which fits the 720-unit reference width. The opener's
// rowTop below counts with the same numbers, so a row's height is changed here and not in the grid
// alone.
constexpr float kCellW = 316, kCellH = 176, kGap = 20, kPadding = 24;

// Builds one cell as layers on a tappable node: the paper face, then the title and the solved
// stamp, then the lock panel, which is drawn over them. The layers are handed to StageCell, which
// is added first and filled at the end, once they exist.
Object* MakeStageButton(Object* grid, int stage, const std::string& title, engine::Ref<StageSelectManager> sm) {
    Object* b = ui::MakeNode(grid, "Stage" + Const::TwoDigits(stage));
    auto& img = b->AddComponent<engine::Image>();
    img.color = engine::Color::Clear();  // catches taps over the whole cell
    // The action holds a Ref to the manager and its own copy of the number, so a tap after the
    // manager is gone does nothing.
    ui::StyleButton(b->AddComponent<engine::Button>()).OnClick([sm, stage] {
        if (auto* m = sm.Get()) m->SelectStage(stage);
    });
    auto& cell = b->AddComponent<StageCell>();

    Object* face = ui::MakePanel(b, "Unlock", style::Paper, 18);
    Object* band = ui::MakePanel(face, "Band", style::Slate, 0);
    ui::Rect(band).Stretch({0, 0}, {1, 0}, {0, 0}, {0, 52});
    Object* no = ui::MakeLabel(face, "File", "FILE." + Const::TwoDigits(stage), 26, style::Brass,
                               engine::HAlign::Left, engine::VAlign::Middle);
    ui::Rect(no).Stretch({0, 0}, {1, 0}, {20, 0}, {-20, 52});
    no->GetComponent<engine::Text>()->bold = true;

    // The title hangs from the button and not from the face, so hiding the face does not hide it.
    Object* titleTxt = ui::MakeLabel(b, "Title", title, 27, style::InkText, engine::HAlign::Left, engine::VAlign::Middle);
    // Starts 60 down, under the 52-unit band, and ends 12 above the foot: 176 - 60 - 12 leaves 104
    // units for the text.
    ui::Rect(titleTxt).Stretch({0, 0}, {1, 1}, {20, 60}, {-20, -12});
    titleTxt->GetComponent<engine::Text>()->bold = true;

    Object* mark = ui::MakePicture(b, "Clear", "UI/stamp_solved");
    ui::Rect(mark).Place({1, 0}, {-6, 4}, {96, 96});

    Object* lock = ui::MakePanel(b, "Close", style::SlateLight, 18);
    Object* lockIcon = ui::MakePicture(lock, "Icon", "UI/lock");
    ui::Rect(lockIcon).Place({0.5f, 0.5f}, {0, -14}, {72, 72});
    Object* lockNo = ui::MakeLabel(lock, "File", "FILE." + Const::TwoDigits(stage), 22, style::MutedText,
                                   engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(lockNo).Stretch({0, 1}, {1, 1}, {0, -50}, {0, -8});

    cell.unlock = face;
    cell.close = lock;
    cell.clear = mark;
    cell.title_txt = titleTxt;
    return b;
}

}  // namespace

void BuildStageSelectScene(engine::Engine& e) {
    Object* canvas = ui::MakeCanvas(e, "StageSelectCanvas");
    auto& manager = canvas->AddComponent<StageSelectManager>();
    engine::Ref<StageSelectManager> sm(&manager);

    ui::MakePanel(canvas, "Background", style::Night);
    Object* header = ui::MakePanel(canvas, "Header", style::Ink);
    ui::Rect(header).Stretch({0, 0}, {1, 0}, {0, 0}, {0, 150});
    Object* heading = ui::MakeLabel(header, "Heading", "事件ファイル", style::TitleSize, style::Brass,
                                    engine::HAlign::Center, engine::VAlign::Middle);
    // Equal insets on both sides keep the heading centred on the canvas although there is a button
    // on the left alone.
    ui::Rect(heading).Stretch({0, 0}, {1, 1}, {150, 10}, {-150, 0});
    heading->GetComponent<engine::Text>()->bold = true;
    Object* back = ui::MakeButton(header, "Back", "タイトル", style::Slate, style::LightText, [sm] {
        if (auto* m = sm.Get()) m->SelectBack();
    }, 26);
    ui::Rect(back).Place({0, 0.5f}, {24, 4}, {150, 88});

    // The scrolling grid, above the bottom banner's area.
    Object* view = ui::MakeNode(canvas, "Scroll");
    // The top offset is the header's height, 150; change the two together. The layout has to be
    // set before KeepClearOfAds, which takes it as the one to shorten.
    ui::Rect(view).Stretch({0, 0}, {1, 1}, {0, 150}, {0, 0});
    ui::KeepClearOfAds(view, ui::AdClearance::How::Shorten).gap = 6;
    // An invisible image over the whole view, so a drag that begins in a gap between cells still
    // has something to land on.
    view->AddComponent<engine::Image>().color = engine::Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto& scroll = view->AddComponent<engine::ScrollView>();
    scroll.horizontal = false;
    Object* content = e.CreateObject("Grid", view);
    auto& crt = content->AddComponent<engine::RectTransform>();
    crt.anchorMin = crt.anchorMax = {0.5f, 0};
    // Anchor and pivot both sit at the top centre, so the grid grows downward as cells are added
    // and its first row stays at the view's top.
    crt.pivot = {0.5f, 0};
    auto& grid = content->AddComponent<engine::GridLayout>();
    grid.cellSize = {kCellW, kCellH};
    grid.spacing = {kGap, kGap};
    grid.padding = {0, kPadding};
    grid.columns = 2;
    grid.fitContent = true;
    scroll.viewport = view->GetComponent<engine::RectTransform>();
    scroll.content = &crt;
    auto& opener = view->AddComponent<OpenAtNewestCase>();
    opener.scroll = &scroll;
    opener.manager = sm;
    opener.columns = grid.columns;
    // The row a little below the top edge, so the one before it peeks in.
    opener.rowTop = [](int row) { return kPadding + row * (kCellH + kGap) - kCellH * 0.4f; };
    for (int s = 1; s <= 40; ++s)
        manager.stage_btn.push_back(MakeStageButton(content, s, Const::GetStageInfo(s).title, sm));

    // Dialog and cover come after the grid so that they are drawn over it, the cover on top.
    Object* dialog = ui::MakeCheckDialog(canvas);
    Object* cover = ui::MakeCover(canvas, "Cover", style::Ink);
    manager.canvasUI = canvas;
    manager.cover = cover->GetComponent<CoverView>();
    manager.checkDialog = dialog->GetComponent<CheckDialog>();
}

}  // namespace scenes
