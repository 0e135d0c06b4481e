// "LoadingScene": between any two scenes, a spinning emblem.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "menus/LoadingManager.h"
#include "scenes/Scenes.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

// The manager goes on the canvas last because it is handed the emblem, which has to exist by then.
void BuildLoadingScene(engine::Engine& e) {
    engine::Object* canvas = ui::MakeCanvas(e, "LoadingCanvas");
    ui::MakePanel(canvas, "Background", style::Night);
    engine::Object* icon = ui::MakePicture(canvas, "Icon", "UI/loading");
    // The emblem reaches from 120 above the canvas's centre to 60 below it and the label from 85
    // to 135 below, so 25 units stay free between them.
    ui::Rect(icon).Place({0.5f, 0.5f}, {0, -30}, {180, 180});
    engine::Object* label = ui::MakeLabel(canvas, "Label", "捜査資料を準備中…", style::SmallSize + 2,
                                          style::MutedText, engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(label).Place({0.5f, 0.5f}, {0, 110}, {600, 50});
    canvas->AddComponent<LoadingManager>().icon = icon;
}

}  // namespace scenes
