/*
 * Builds the epilogue's object tree with its texts still empty and gives the EpilogueView on the
 * root pointers to the parts that change from page to page. The buttons and the page area report
 * taps to the view, which does the page turning; no page state is kept here.
 */
#include "panels/EpiloguePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/EpilogueView.h"
#include "panels/PanelKit.h"
#include "ui/Builder.h"
#include "ui/Style.h"

using engine::Object;

namespace {

// The card fits the 1280-unit height with the bottom banner's 124 units free.
constexpr engine::Vec2 kCardSize = {640, 960};
// Moves the card up: centred on 1280 units it spans 120 to 1080, which leaves 200 free below it.
constexpr float kCardY = -40;
constexpr float kButtonHeight = 96;

}  // namespace

Object* BuildEpiloguePanel(Object* parent) {
    Object* root = ui::MakeNode(parent, "Epilogue");
    auto& view = root->AddComponent<EpilogueView>();
    // The title screen sinks into the night behind the last words.
    ui::MakePanel(root, "Backdrop", {style::Night.r, style::Night.g, style::Night.b, 0.8f});
    // The heading is empty but still needed: title_txt is taken from the card's "Heading" child
    // below.
    Object* card = ui::MakeModalCard(root, "", kCardSize, kCardY, true);

    // The narration: a tap on it turns the page, as the forward button does.
    Object* page = ui::MakePanel(card, "Page", engine::Color::Clear());
    // The bottom inset is 96 + 64 = 160: the buttons' height, their 40-unit margin and a gap of
    // 24. The page is then 960 - 132 - 160 = 668 units tall.
    ui::Rect(page).Stretch({0, 0}, {1, 1}, {52, 132}, {-52, -(kButtonHeight + 64)});
    page->AddComponent<engine::Button>().OnClick(panels::Bind(view, &EpilogueView::TapNext));
    // The group gets a node of its own between page and text, so that it acts on the words and not
    // on the page that takes the taps.
    Object* fade = ui::MakeNode(page, "Fade");
    auto& group = fade->AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;  // the tap belongs to the page beneath
    Object* text = ui::MakeLabel(fade, "Text", "", style::BodySize + 2, style::InkText);
    text->GetComponent<engine::Text>()->lineSpacing = 1.85f;

    Object* prev = ui::MakeButton(card, "Prev", "前へ", style::SlateLight, style::LightText,
                                  panels::Bind(view, &EpilogueView::TapPrev), 28);
    ui::Rect(prev).Place({0, 1}, {40, -40}, {200, kButtonHeight});
    Object* count = ui::MakeLabel(card, "Count", "", style::SmallSize, style::InkText, engine::HAlign::Center,
                                  engine::VAlign::Middle);
    ui::Rect(count).Place({0.5f, 1}, {0, -40}, {140, kButtonHeight});
    Object* next = ui::MakeButton(card, "Next", "次へ", style::Crimson, style::LightText,
                                  panels::Bind(view, &EpilogueView::TapNext), 30);
    ui::Rect(next).Place({1, 1}, {-40, -40}, {240, kButtonHeight});

    view.title_txt = card->Find("Heading")->GetComponent<engine::Text>();
    view.page_txt = text->GetComponent<engine::Text>();
    view.count_txt = count->GetComponent<engine::Text>();
    view.next_txt = next->Find("Label")->GetComponent<engine::Text>();
    view.prev_btn = prev;
    view.page_fade = &group;
    root->SetActive(false);
    return root;
}
