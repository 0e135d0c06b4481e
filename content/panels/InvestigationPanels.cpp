/*
 * Builds the investigation's panels and registers their builders as prefabs. Each builder follows
 * one pattern: make a root, add the view component, lay out the card, wire the buttons to the view
 * through a Ref, give the view pointers to the parts it fills, and hide the root before returning
 * it. Texts and pictures that depend on the case are left empty here. The suspect's card is a
 * shared builder in the panels namespace, next to FitTextHeight, which keeps a text object as tall
 * as its wrapped lines.
 */
#include "panels/InvestigationPanels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGeometry.h"
#include "engine/platform/Platform.h"
#include "investigation/ClearView.h"
#include "investigation/FirstInfoView.h"
#include "investigation/GameOverView.h"
#include "investigation/HintView.h"
#include "investigation/ItemDetailView.h"
#include "investigation/SuiriView.h"
#include "investigation/SuiriView02.h"
#include "investigation/YougishaView.h"
#include "investigation/Yougisha_Detail.h"
#include "panels/PanelKit.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace panels {

Object* Card(Object* root, const std::string& heading, engine::Vec2 size, float y) {
    return ui::MakeModalCard(root, heading, size, y, /*rule=*/true);
}

// Without a parent, the engine first creates an object called `name` and the node goes beneath it.
// The returned root is then that inner node, not the engine's object, and both carry the same
// name.
Object* Root(engine::Engine& e, Object* parent, const char* name) {
    return ui::MakeNode(parent ? parent : e.CreateObject(name), name);
}

// Runs every frame but lays the text out again only when its string, width, viewport height or
// screen scale has changed since the last layout. Font size, bold, minHeight and padding are read
// during a layout and do not trigger one by themselves.
void FitTextHeight::Update(float) {
    auto* text = GetObject().GetComponent<engine::Text>();
    auto* rt = GetObject().GetComponent<engine::RectTransform>();
    if (!text || !rt) return;
    const float width = rt->Size().x;
    // Never shorter than its viewport: shorter content would be centred in
    // it, and a page whose text changes would open part-way down.
    engine::Object* parent = GetObject().Parent();
    auto* view = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // A parent without a RectTransform counts as 0 and so drops out of the max below.
    const float viewHeight = view ? view->Size().y : 0;
    // The screen scale decides the font's pixel size and so where the lines break.
    const engine::Affine& toScreen = rt->ToScreen();
    const engine::Vec2 scale{toScreen.ScaleX(), toScreen.ScaleY()};
    // The usual way out: in a frame where nothing changed, no text is measured and the size is
    // left alone.
    if (text->text == measured_ && width == width_ && viewHeight == viewHeight_ && scale.x == scale_.x &&
        scale.y == scale_.y)
        return;
    measured_ = text->text;
    width_ = width;
    viewHeight_ = viewHeight;
    scale_ = scale;
    // The lines exactly as the drawer breaks them: the platform's own font
    // measure at the pixel size it draws with.
    engine::Platform* platform = &GetEngine().GetPlatform();
    // Rounded to whole pixels: a font size of 30 at a vertical scale of 1.25 gives 37.5, measured
    // as 38.
    const int pixels = static_cast<int>(std::lround(text->fontSize * scale.y));
    const bool bold = text->bold;
    // Only the width is given, since the height is the result wanted. The measure callback copies
    // its values, so it holds no reference to this function's locals.
    const engine::TextGeometry layout(
        text->text, *text, engine::Rect{0, 0, width, 0}, scale.x, scale.y,
        [platform, pixels, bold](std::string_view s) { return platform->MeasureText(s, pixels, bold); });
    // The largest of the three wins: in a viewport of 600, lines of 540 with a padding of 40 give
    // 580 and the text stays at 600, while lines of 700 make it 740.
    const float h = std::max({minHeight, viewHeight, layout.Height() + padding});
    rt->sizeDelta.y = h;
}

}  // namespace panels

// A suspect's card, over the list that opened it.
Yougisha_Detail& panels::BuildSuspectCard(Object* parent, bool withChooseButton, std::function<void()> onChoose) {
    Object* root = ui::MakeNode(parent, "Detail");
    auto& detail = root->AddComponent<Yougisha_Detail>();
    ui::MakePanel(root, "Veil", style::Veil);
    Object* card = ui::MakePanel(root, "Card", style::Paper, 28);
    ui::Rect(card).Place({0.5f, 0.5f}, {0, -40}, {640, 900});
    Object* frame = ui::MakePanel(card, "Frame", style::Slate, 16);
    ui::Rect(frame).Place({0.5f, 0}, {0, 40}, {300, 372});
    Object* img = ui::MakePicture(frame, "Image", "");
    ui::Rect(img).Fill(8);
    Object* name = ui::MakeLabel(card, "Name", "", style::HeadingSize, style::InkText, engine::HAlign::Center,
                                 engine::VAlign::Middle);
    ui::Rect(name).Stretch({0, 0}, {1, 0}, {24, 428}, {-24, 482});
    name->GetComponent<engine::Text>()->bold = true;
    Object* kankei = ui::MakeLabel(card, "Kankei", "", style::SmallSize + 2, style::Crimson, engine::HAlign::Center,
                                   engine::VAlign::Middle);
    ui::Rect(kankei).Stretch({0, 0}, {1, 0}, {24, 486}, {-24, 526});
    Object* msg = ui::MakeLabel(card, "Msg", "", style::BodySize, style::InkText);
    ui::Rect(msg).Stretch({0, 0}, {1, 1}, {48, 548}, {-48, -140});
    msg->GetComponent<engine::Text>()->lineSpacing = 1.5f;
    engine::Ref<Yougisha_Detail> ref(&detail);
    Object* back = ui::MakeButton(card, "Close", "戻る", style::Slate, style::LightText, [ref] {
        if (auto* d = ref.Get()) d->Status(false);
    });
    // Made even when the caller wants no choose button, because y_kettei_button_txt below points
    // to its label; in that case it is hidden.
    Object* choose = ui::MakeButton(card, "Kettei", "この人物を選ぶ", style::Crimson, style::LightText,
                                    [ref, onChoose = std::move(onChoose)] {
                                        // The choice is reported before the card closes. The Ref
                                        // is looked up only afterwards, so if the callback has
                                        // removed the card, there is nothing left to close.
                                        if (onChoose) onChoose();
                                        if (auto* d = ref.Get()) d->Status(false);
                                    });
    if (withChooseButton) {
        // Side by side the buttons take 40 + 240 and 300 + 40 of the card's 640 units, which
        // leaves 20 between them.
        ui::Rect(back).Place({0, 1}, {40, -32}, {240, 92});
        ui::Rect(choose).Place({1, 1}, {-40, -32}, {300, 92});
    } else {
        ui::Rect(back).Place({0.5f, 1}, {0, -32}, {300, 92});
        choose->SetActive(false);  // the list only reads; the culprit panel chooses
    }
    detail.y_img = img->GetComponent<engine::Image>();
    detail.y_name = name->GetComponent<engine::Text>();
    detail.y_kankei = kankei->GetComponent<engine::Text>();
    detail.y_msg = msg->GetComponent<engine::Text>();
    detail.y_kettei_button_txt = choose->Find("Label")->GetComponent<engine::Text>();
    root->SetActive(false);
    return detail;
}


namespace {

using engine::Object;
using panels::Bind;
using panels::Card;
using panels::Root;

Object* BuildFirstView(engine::Engine& e, Object* parent) {
    Object* root = Root(e, parent, "FirstView");
    auto& view = root->AddComponent<FirstInfoView>();
    Object* card = Card(root, "事件の概要", {620, 640});
    Object* txt = ui::MakeLabel(card, "Text", "", style::BodySize + 2, style::InkText);
    // The text area is 640 - 130 - 150 = 360 units tall and ends 18 above the button, which takes
    // 36 + 96 = 132 from the bottom.
    ui::Rect(txt).Stretch({0, 0}, {1, 1}, {44, 130}, {-44, -150});
    txt->GetComponent<engine::Text>()->lineSpacing = 1.55f;
    Object* go = ui::MakeButton(card, "Close", "捜査を始める", style::Crimson, style::LightText,
                                [ref = engine::Ref<FirstInfoView>(&view)] {
                                    if (auto* v = ref.Get()) v->Status(false);
                                });
    ui::Rect(go).Place({0.5f, 1}, {0, -36}, {360, 96});
    view.txt = txt->GetComponent<engine::Text>();
    root->SetActive(false);
    return root;
}

Object* BuildItemView(engine::Engine& e, Object* parent) {
    Object* root = Root(e, parent, "ItemView");
    auto& view = root->AddComponent<ItemDetailView>();
    Object* card = Card(root, "証拠品", {620, 860});
    Object* frame = ui::MakePanel(card, "Frame", style::Slate, 16);
    // The frame spans 124 to 464, so the name can start at 486 and the description at 566.
    // Changing its height means moving both.
    ui::Rect(frame).Place({0.5f, 0}, {0, 124}, {340, 340});
    Object* img = ui::MakePicture(frame, "Image", "");
    ui::Rect(img).Fill(10);
    Object* name = ui::MakeLabel(card, "Name", "", style::HeadingSize, style::InkText, engine::HAlign::Center,
                                 engine::VAlign::Middle);
    ui::Rect(name).Stretch({0, 0}, {1, 0}, {30, 486}, {-30, 546});
    name->GetComponent<engine::Text>()->bold = true;
    Object* desc = ui::MakeLabel(card, "Desc", "", style::BodySize, style::InkText);
    ui::Rect(desc).Stretch({0, 0}, {1, 1}, {48, 566}, {-48, -140});
    desc->GetComponent<engine::Text>()->lineSpacing = 1.5f;
    Object* close = ui::MakeButton(card, "Close", "閉じる", style::Slate, style::LightText,
                                   [ref = engine::Ref<ItemDetailView>(&view)] {
                                       if (auto* v = ref.Get()) v->Status(false);
                                   });
    ui::Rect(close).Place({0.5f, 1}, {0, -32}, {300, 92});
    view.img = img->GetComponent<engine::Image>();
    view.item_name = name->GetComponent<engine::Text>();
    view.desc = desc->GetComponent<engine::Text>();
    root->SetActive(false);
    return root;
}

Object* BuildYougishaView(engine::Engine& e, Object* parent) {
    Object* root = Root(e, parent, "YougishaView");
    auto& view = root->AddComponent<YougishaView>();
    engine::Ref<YougishaView> ref(&view);
    Object* card = Card(root, "容疑者", {660, 980}, -30);
    // Builds one list of suspects in a group of its own and appends its parts to the view's
    // vectors for that count. Both groups cover the same area of the card, so they can't usefully
    // be shown together.
    auto layout = [&](const char* name, int count) {
        Object* group = ui::MakeNode(card, name);
        ui::Rect(group).Stretch({0, 0}, {1, 1}, {28, 116}, {-28, -136});
        const float rowH = count == 3 ? 232.f : 178.f;
        for (int i = 0; i < count; ++i) {
            // Suspects are numbered from 1 in SelectKouho, while the vectors count from 0: suspect
            // `no` is at index no - 1. The callback copies the number, as the loop variable is
            // gone by the time of a tap.
            int no = i + 1;
            Object* row = ui::MakePanel(group, "Suspect" + std::to_string(no), engine::Color::White(), 18);
            // Rows are placed by index with 12 units between them: at a row height of 178 the
            // third row (i = 2) runs from 380 to 558.
            ui::Rect(row).Stretch({0, 0}, {1, 0}, {0, i * (rowH + 12)}, {0, i * (rowH + 12) + rowH});
            row->AddComponent<engine::Button>().OnClick([ref, no] {
                if (auto* v = ref.Get()) v->SelectKouho(no);
            });
            Object* pic = ui::MakePicture(row, "Picture", "");
            // The picture's width follows the row height: a 232-unit row gives 177.6 by 212. It
            // ends at 0.8 * rowH + 6 and the name starts at 0.8 * rowH + 24, so the gap is 18 in
            // both lists.
            ui::Rect(pic).Place({0, 0.5f}, {14, 0}, {rowH * 0.8f - 8, rowH - 20});
            Object* label = ui::MakeLabel(row, "Name", "", style::BodySize + 4, style::InkText, engine::HAlign::Left,
                                          engine::VAlign::Middle);
            ui::Rect(label).Stretch({0, 0}, {1, 1}, {rowH * 0.8f + 24, 0}, {-20, 0});
            label->GetComponent<engine::Text>()->bold = true;
            // The three vectors must grow together, one entry per row, so that one index means the
            // same suspect in each. Any count other than 3 goes to the second set.
            auto& pics = count == 3 ? view.yougi : view.yougi2;
            auto& btns = count == 3 ? view.yougiBtns : view.yougiBtns2;
            auto& names = count == 3 ? view.youginames : view.youginames2;
            pics.push_back(pic->GetComponent<engine::Image>());
            // What is kept for each row is its background Image, not the Button component.
            btns.push_back(row->GetComponent<engine::Image>());
            names.push_back(label->GetComponent<engine::Text>());
        }
        return group;
    };
    view.view01 = layout("View01", 3);
    view.view02 = layout("View02", 4);
    Object* hint = ui::MakeButton(card, "Hint", "ヒント", style::Brass, style::InkText, Bind(view, &YougishaView::SelectHint));
    ui::Rect(hint).Place({0, 1}, {40, -30}, {250, 92});
    Object* close = ui::MakeButton(card, "Close", "閉じる", style::Slate, style::LightText, [ref] {
        if (auto* v = ref.Get()) v->Status(false);
    });
    ui::Rect(close).Place({1, 1}, {-40, -30}, {250, 92});
    Object* info = ui::MakeButton(card, "Info", "？", style::SlateLight, style::LightText, [] {});
    ui::Rect(info).Place({1, 0}, {-20, 20}, {88, 88});
    view.infoBtn = info;
    // Placed under the root rather than in the card, and made after it, so that it lies over the
    // whole list and is hidden along with the panel. Its choose button is off, hence the empty
    // callback.
    view.detail = &panels::BuildSuspectCard(root, false, [] {});
    root->SetActive(false);
    return root;
}

Object* BuildHintView(engine::Engine& e, Object* parent) {
    Object* root = Root(e, parent, "HintView");
    auto& view = root->AddComponent<HintView>();
    engine::Ref<HintView> ref(&view);
    Object* card = Card(root, "ヒント", {640, 900}, -30);
    for (int i = 0; i < 2; ++i) {
        // The slots start at 130 and 450 and are 300 tall, so 20 units lie between them. The
        // second ends at 750, above the close button, whose top is at 900 - 30 - 92 = 778.
        float top = 130.f + i * 320.f;
        Object* slot = ui::MakePanel(card, "Slot" + std::to_string(i + 1), style::PaperDim, 18);
        ui::Rect(slot).Stretch({0, 0}, {1, 0}, {32, top}, {-32, top + 300});
        Object* label = ui::MakeLabel(slot, "Label", "ヒント" + std::to_string(i + 1), style::SmallSize + 2,
                                      style::Crimson);
        ui::Rect(label).Stretch({0, 0}, {1, 0}, {20, 14}, {-20, 50});
        // The hint vectors are filled in step: index 0 is hint 1 and index 1 is hint 2 in every
        // one of them.
        view.hint_txt.push_back(label->GetComponent<engine::Text>());
        // The text sits in a node of its own so that it can be hidden while the slot, its label
        // and the video button stay visible. It starts hidden, as the button lies over the same
        // area.
        Object* frame = ui::MakeNode(slot, "Frame");
        Object* text = ui::MakeLabel(frame, "Text", "", style::BodySize - 2, style::InkText);
        ui::Rect(text).Stretch({0, 0}, {1, 1}, {22, 56}, {-22, -14});
        text->GetComponent<engine::Text>()->lineSpacing = 1.45f;
        view.hint_desc.push_back(text->GetComponent<engine::Text>());
        view.hint_frame.push_back(frame);
        frame->SetActive(false);
        // The callback carries no index, so each hint has a method of its own on the view.
        Object* btn = ui::MakeButton(slot, "Video", "動画を見てヒントを表示", style::Crimson, style::LightText,
                                     i == 0 ? Bind(view, &HintView::Reward01Select) : Bind(view, &HintView::Reward02Select), 26);
        ui::Rect(btn).Place({0.5f, 0.5f}, {0, 20}, {440, 100});
        view.hint_btn.push_back(btn);
        if (i == 1) btn->SetActive(false);  // hint 2 is offered once hint 1 is open
    }
    Object* close = ui::MakeButton(card, "Close", "閉じる", style::Slate, style::LightText, [ref] {
        if (auto* v = ref.Get()) v->Status(false);
    });
    ui::Rect(close).Place({0.5f, 1}, {0, -30}, {300, 92});
    root->SetActive(false);
    return root;
}

}  // namespace

// The paths are lookup keys, so whoever creates a panel has to use the same string. The builders
// share one signature and accept a null parent, which Root deals with. The verdict and result
// panels are added by the last two calls, so callers need only this function.
void RegisterInvestigationPanels(engine::Engine& e) {
    e.RegisterPrefab("Prefabs/UIParts/FirstView", BuildFirstView);
    e.RegisterPrefab("Prefabs/UIParts/ItemView", BuildItemView);
    e.RegisterPrefab("Prefabs/UIParts/YougishaView", BuildYougishaView);
    e.RegisterPrefab("Prefabs/UIParts/HintView", BuildHintView);
    RegisterVerdictPanels(e);
    RegisterResultPanels(e);
}
