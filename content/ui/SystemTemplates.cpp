/*
 * Builds the interface the game puts up outside any scene's own layout: a save notice, two
 * developer ad buttons and the offline cover. The first two are builder functions registered with
 * the engine under template keys, while NetWorkChecker calls for its cover directly. Each builder
 * makes its own canvas. The notice's card and the offline cover start inactive, so they stay
 * unseen until something activates them.
 */
#include "ui/SystemTemplates.h"

#include "ads/NetWorkChecker.h"
#include "data/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace {

using engine::Object;

constexpr const char* kOfflineMessage =
    "ネットワークに接続されていません\n\n"
    "このゲームには、ネットワーク接続が必要です。\n"
    "接続が戻ると、ゲームは自動で再開します。";

Object* BuildSaveNotice(engine::Engine& e, Object*) {
    // Above every scene's canvases.
    Object* canvas = ui::MakeCanvas(e, "SaveNotice", 1000);
    Object* card = ui::MakePanel(canvas, "Card", style::Slate, 20);
    // Anchored to the top centre, 40 units down; 640 of the canvas's 720 units leaves 40 free on
    // either side.
    ui::Rect(card).Place({0.5f, 0}, {0, 40}, {640, 120});
    card->GetComponent<engine::Image>()->raycastTarget = false;  // taps go on to the scene
    Object* message = ui::MakeLabel(card, "Message", "", style::BodySize - 4, style::LightText,
                                    engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(message).Fill(12);
    // Only the card is switched off. The canvas stays active, so showing the notice means
    // activating "Card", not the returned object.
    card->SetActive(false);
    return canvas;
}

Object* BuildDevAdButtons(engine::Engine& e, Object*) {
    Object* canvas = ui::MakeCanvas(e, "AdDevCanvas", 25000);
    Object* a = ui::MakeButton(canvas, "Interstitial", "DEV 全画面広告", style::SlateLight, style::LightText, [] {},
                               style::SmallSize);
    // Leaves an 8-unit gap beside the other button: its 8-unit margin + 220 width + 8 gap = 236
    // from the right edge.
    ui::Rect(a).Place({1, 0}, {-236, 8}, {220, 56});
    Object* b = ui::MakeButton(canvas, "Rewarded", "DEV 動画リワード", style::SlateLight, style::LightText, [] {},
                               style::SmallSize);
    ui::Rect(b).Place({1, 0}, {-8, 8}, {220, 56});
    return canvas;
}

}  // namespace

// Declared with the game's offline watch, which needs only the finished cover.
engine::Object* NetWorkChecker::CreateCover(engine::Engine& e) {
    Object* canvas = ui::MakeCanvas(e, "NetWorkCheckerCanvas", kSortOrder);
    // The cover catches every touch, so nothing under it can be played.
    Object* cover = ui::MakePanel(canvas, "Cover", style::Ink);
    Object* text = ui::MakeLabel(cover, "Message", kOfflineMessage, style::BodySize, style::LightText,
                                 engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(text).Place({0.5f, 0.5f}, {0, 0}, {680, 400});
    cover->SetActive(false);
    // Attach gets the canvas and the cover separately, since the cover is the part that is
    // inactive.
    return Attach(canvas, cover);
}

namespace ui {

void RegisterSystemTemplates(engine::Engine& engine) {
    engine.RegisterPrefab(templates::kSaveNotice, BuildSaveNotice);
    engine.RegisterPrefab(templates::kDevAdButtons, BuildDevAdButtons);
}

}  // namespace ui
