// The deduction's two panels: the question with its three candidates, and
// the culprit cards (three, or four in the extended stages).
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "investigation/SuiriView.h"
#include "investigation/SuiriView02.h"
#include "investigation/Yougisha_Detail.h"
#include "panels/InvestigationPanels.h"
#include "panels/PanelKit.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace {

using engine::Object;
using panels::Bind;

// Both panels take their card width from here. The bottom row and the suspect cards are laid out
// to fit it, so check them when it changes.
constexpr float kCardWidth = 660;
// Offsets count downwards, so the negative value lifts the row: with a height of 96 it covers the
// strip from 126 to 30 units above the card's bottom edge.
constexpr float kRowY = -30;     // the bottom row's offset from the card's bottom edge
constexpr float kRowH = 96;      // the bottom row's buttons

// The bottom row shared by both panels: hint, close and the way on.
void BottomRow(Object* card, std::function<void()> hint, std::function<void()> close, const std::string& nextLabel,
               std::function<void()> next, Object** nextOut) {
    // Across the card's 660 units the hint covers 28 to 196, close 212 to 380 and the last button
    // 384 to 632. The row is full, so widening one button means narrowing another. Each callback
    // is moved into its button, as it is needed just once.
    Object* h = ui::MakeButton(card, "Hint", "ヒント", style::Brass, style::InkText, std::move(hint), 28);
    ui::Rect(h).Place({0, 1}, {28, kRowY}, {168, kRowH});
    Object* c = ui::MakeButton(card, "Close", "閉じる", style::Slate, style::LightText, std::move(close), 28);
    ui::Rect(c).Place({0, 1}, {212, kRowY}, {168, kRowH});
    Object* n = ui::MakeButton(card, "Next", nextLabel, style::Crimson, style::LightText, std::move(next), 30);
    ui::Rect(n).Place({1, 1}, {-28, kRowY}, {248, kRowH});
    *nextOut = n;
}

// Question and candidate texts start empty. The builder hands the view the text and image
// components to fill and recolour, and the buttons report back to the view.
Object* BuildSuiriView(engine::Engine& e, Object* parent) {
    Object* root = panels::Root(e, parent, "SuiriView");
    auto& view = root->AddComponent<SuiriView>();
    Object* card = panels::Card(root, "推理", {kCardWidth, 1040}, -54);
    // The question, on a darker slip of paper.
    Object* slip = ui::MakePanel(card, "QuestionSlip", style::PaperDim, 18);
    ui::Rect(slip).Stretch({0, 0}, {1, 0}, {28, 118}, {-28, 338});
    Object* mark = ui::MakeLabel(slip, "Mark", "Q.", style::HeadingSize, style::Crimson);
    ui::Rect(mark).Place({0, 0}, {20, 16}, {60, 50});
    mark->GetComponent<engine::Text>()->bold = true;
    Object* q = ui::MakeLabel(slip, "Question", "", style::BodySize + 2, style::InkText, engine::HAlign::Left,
                              engine::VAlign::Middle);
    ui::Rect(q).Stretch({0, 0}, {1, 1}, {76, 14}, {-22, -14});
    q->GetComponent<engine::Text>()->lineSpacing = 1.45f;
    q->GetComponent<engine::Text>()->bold = true;
    view.question = q->GetComponent<engine::Text>();

    Object* pick = ui::MakeLabel(card, "Pick", "正しいと思う答えを選ぼう", style::SmallSize, style::MutedText,
                                 engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(pick).Stretch({0, 0}, {1, 0}, {28, 348}, {-28, 384});
    // Overrides the muted colour passed to MakeLabel above, so this is the line to change for the
    // prompt's colour.
    pick->GetComponent<engine::Text>()->color = style::Slate;

    // The tap actions hold a Ref and test it, so a tap after the view is gone does nothing. Bind
    // cannot be used for them because it calls methods without arguments, while SelectKouho needs
    // a number.
    engine::Ref<SuiriView> ref(&view);
    for (int i = 0; i < 3; ++i) {
        // Candidates are numbered from 1 towards the view. The lambda captures the number by
        // value, so each button keeps its own after the loop has moved on.
        const int no = i + 1;
        // The tops are 396, 564 and 732, and the last edge ends at 882. The bottom row starts at
        // 1040 - 126 = 914, so 32 units remain between them.
        const float top = 396.f + i * 168.f;
        // A slate edge behind each candidate, so a white button reads on paper.
        Object* edge = ui::MakePanel(card, "Edge" + std::to_string(no), style::SlateLight, 20);
        ui::Rect(edge).Stretch({0, 0}, {1, 0}, {26, top - 2}, {-26, top + 150});
        Object* btn = ui::MakePanel(edge, "Kouho" + std::to_string(no), engine::Color::White(), 18);
        // Inset by 3 units, the button leaves a thin slate rim showing all round. The view gets
        // the button's image and not the edge's, so recolouring a chosen candidate leaves the rim
        // as it is.
        ui::Rect(btn).Fill(3);
        ui::StyleButton(btn->AddComponent<engine::Button>()).OnClick([ref, no] {
            if (auto* v = ref.Get()) v->SelectKouho(no);
        });
        Object* badge = ui::MakePanel(btn, "Badge", style::Brass, 30);
        // A radius of 30 on a 60-unit square makes the badge a circle. It ends at 18 + 60 = 78,
        // and the text starts at 96, the same 18 units further on.
        ui::Rect(badge).Place({0, 0.5f}, {18, 0}, {60, 60});
        Object* num = ui::MakeLabel(badge, "No", std::to_string(no), 30, style::InkText, engine::HAlign::Center,
                                    engine::VAlign::Middle);
        num->GetComponent<engine::Text>()->bold = true;
        Object* txt = ui::MakeLabel(btn, "Text", "", style::BodySize, engine::Color::Black(), engine::HAlign::Left,
                                    engine::VAlign::Middle);
        ui::Rect(txt).Stretch({0, 0}, {1, 1}, {96, 10}, {-20, -10});
        txt->GetComponent<engine::Text>()->lineSpacing = 1.35f;
        // Both lists grow together in loop order, so candidate number no sits at index no - 1 in
        // each. Keep the two calls paired.
        view.kouhoBtns.push_back(btn->GetComponent<engine::Image>());
        view.kouho.push_back(txt->GetComponent<engine::Text>());
    }
    view.red = style::ChosenFill;
    Object* next = nullptr;
    // Close needs the argument false, so it is written as a lambda with the same check that Bind
    // makes for the hint and the way on.
    BottomRow(card, Bind(view, &SuiriView::SelectHint), [ref] {
        if (auto* v = ref.Get()) v->Status(false);
    }, "犯人を選ぶ ▶", Bind(view, &SuiriView::SelectSuiri), &next);
    view.nextBtn = next;
    // The way on starts hidden and the view holds it as nextBtn, so it is up to the view to show
    // it.
    next->SetActive(false);
    root->SetActive(false);
    return root;
}

// One suspect as a card: the button background is the card's edge (white,
// or the brass "chosen" frame), with the picture and the name on white inside:
// the name under the picture in the four-card grid, beside it in the rows of
// three, where the cards are wide.
void SuspectSlot(Object* group, int no, engine::Vec2 at, engine::Vec2 size, SuiriView02& view, bool four) {
    // Each slot adds its picture, button and name to the view's lists for its layout, those ending
    // in 2 for the grid of four. Slots must be built in number order, because suspect no ends up
    // at index no - 1.
    engine::Ref<SuiriView02> ref(&view);
    Object* btn = ui::MakePanel(group, "Suspect" + std::to_string(no), engine::Color::White(), 22);
    ui::Rect(btn).Place({0, 0}, at, size);
    ui::StyleButton(btn->AddComponent<engine::Button>()).OnClick([ref, no] {
        if (auto* v = ref.Get()) v->SelectKouho(no);
    });
    Object* inner = ui::MakePanel(btn, "Inner", engine::Color::Hex(0xfbf8f1), 14);
    // The 10 units left round the inner panel are what shows of the button's own image, so
    // recolouring that image frames the whole card.
    ui::Rect(inner).Fill(10);
    // The panels on top ignore touches, so a tap anywhere on the card reaches the button beneath.
    // The frame and the picture need the same setting.
    inner->GetComponent<engine::Image>()->raycastTarget = false;
    Object* frame = ui::MakePanel(inner, "Frame", style::Slate, 10);
    // The 44 is the insets above and below the picture's frame: 10 for the inner panel and 12 for
    // the frame, twice. A row 228 high gives a frame 184 high and 184 * 0.8 = 147.2 wide.
    const float portraitW = (size.y - 44) * 0.8f;  // a portrait's 4:5, the card's height
    if (four) ui::Rect(frame).Stretch({0, 0}, {1, 1}, {12, 12}, {-12, -78});
    else ui::Rect(frame).Stretch({0, 0}, {0, 1}, {12, 12}, {12 + portraitW, -12});
    frame->GetComponent<engine::Image>()->raycastTarget = false;
    Object* pic = ui::MakePicture(frame, "Picture", "");
    ui::Rect(pic).Fill(4);
    pic->GetComponent<engine::Image>()->raycastTarget = false;
    Object* name = ui::MakeLabel(inner, "Name", "", four ? style::BodySize - 2 : style::BodySize + 4, style::InkText,
                                 four ? engine::HAlign::Center : engine::HAlign::Left, engine::VAlign::Middle);
    // In the grid the name takes the strip the frame left free at the bottom. In a row it starts
    // 24 units right of the frame, at 36 + 147.2 = 183.2 for a row 228 high.
    if (four) ui::Rect(name).Stretch({0, 1}, {1, 1}, {8, -76}, {-8, -6});
    else ui::Rect(name).Stretch({0, 0}, {1, 1}, {36 + portraitW, 12}, {-20, -12});
    name->GetComponent<engine::Text>()->bold = true;
    (four ? view.yougi2 : view.yougi).push_back(pic->GetComponent<engine::Image>());
    (four ? view.yougiBtns2 : view.yougiBtns).push_back(btn->GetComponent<engine::Image>());
    (four ? view.youginames2 : view.youginames).push_back(name->GetComponent<engine::Text>());
}

// Both layouts are built into the same card, and the view gets both to choose from. Wordings for
// one and for two culprits are stored in the view as well, so one panel serves every case.
Object* BuildSuiriView02(engine::Engine& e, Object* parent) {
    Object* root = panels::Root(e, parent, "SuiriView02");
    auto& view = root->AddComponent<SuiriView02>();
    engine::Ref<SuiriView02> ref(&view);
    Object* card = panels::Card(root, "", {kCardWidth, 1040}, -54);
    view.heading_one = "犯人を指名せよ";
    view.heading_two = "犯人を2人指名せよ";
    // The card is made with an empty heading, and its text element is looked up by name so the
    // view can write the wording later. If there is no such child, heading_txt stays unset.
    if (Object* heading = card->Find("Heading")) view.heading_txt = heading->GetComponent<engine::Text>();
    Object* how = ui::MakeLabel(card, "How", "", style::SmallSize, style::Slate, engine::HAlign::Center,
                                engine::VAlign::Middle);
    ui::Rect(how).Stretch({0, 0}, {1, 0}, {24, 108}, {-24, 150});
    view.rule_one = "カードをタップして証言を確かめ、犯人を選ぼう";
    view.rule_two = "カードをタップして証言を確かめ、犯人を2人選ぼう";
    view.rule_txt = how->GetComponent<engine::Text>();
    // Repeats the colour the line was built with, so the view can return to it after using
    // refuse_color.
    view.rule_color = style::Slate;
    view.refuse_color = style::Crimson;
    // How many of the two are chosen, beside the heading (two culprits only).
    Object* count = ui::MakeLabel(card, "Count", "0/2", style::HeadingSize - 4, style::Crimson,
                                  engine::HAlign::Right, engine::VAlign::Middle);
    ui::Rect(count).Place({1, 0}, {-28, 22}, {110, 70});
    count->GetComponent<engine::Text>()->bold = true;
    view.count_txt = count->GetComponent<engine::Text>();

    // Layout 1: three wide cards, one per row; layout 2: four in two rows of
    // two. Both fill the space between the how-to line and the bottom row,
    // 16 units clear of the buttons.
    constexpr float kTop = 166, kBottom = 146 + 16, kSpace = 1040 - kTop - kBottom, kGapY = 14;
    Object* v1 = ui::MakeNode(card, "View01");
    // These insets leave a group 604 wide and 1040 - 166 - 162 = 712 high, the same figures the
    // slot sizes below are worked out from. Change the insets and the sizes together.
    ui::Rect(v1).Stretch({0, 0}, {1, 1}, {28, kTop}, {-28, -kBottom});
    // Three rows and two gaps of 14 fill the 712 units: each row is 228 high, at 0, 242 and 484.
    const float h3 = (kSpace - 2 * kGapY) / 3;
    for (int i = 0; i < 3; ++i) SuspectSlot(v1, i + 1, {0, i * (h3 + kGapY)}, {kCardWidth - 56, h3}, view, false);
    Object* v2 = ui::MakeNode(card, "View02");
    ui::Rect(v2).Stretch({0, 0}, {1, 1}, {28, kTop}, {-28, -kBottom});
    const float w4 = (kCardWidth - 56 - 16) / 2, h4 = (kSpace - kGapY) / 2;
    // The remainder picks the column and the whole-number division the row. Cards are 294 by 349,
    // so i = 3 lands at 310, 363 and ends exactly at the group's corner, 604, 712.
    for (int i = 0; i < 4; ++i)
        SuspectSlot(v2, i + 1, {(i % 2) * (w4 + 16), (i / 2) * (h4 + kGapY)}, {w4, h4}, view, true);
    // Leaves the three-card layout as the one shown until the view switches.
    v2->SetActive(false);
    view.view01 = v1;
    view.view02 = v2;

    view.blue = style::ChosenFrame;
    Object* next = nullptr;
    BottomRow(card, Bind(view, &SuiriView02::SelectHint), [ref] {
        if (auto* v = ref.Get()) v->Status(false);
    }, "告発する ▶", Bind(view, &SuiriView02::SelectSuiri), &next);
    view.nextBtn = next;
    next->SetActive(false);
    Object* info = ui::MakeButton(card, "Info", "？", style::SlateLight, style::LightText, [] {});
    ui::Rect(info).Place({1, 0}, {-20, 12}, {88, 88});
    info->SetActive(false);
    view.infoBtn = info;
    // Built last and under the root, not the card, so it can cover the whole panel. Its choose
    // button calls YougishaKettei without a number, so the view itself must know which suspect the
    // card was opened for.
    view.detail = &panels::BuildSuspectCard(root, true, Bind(view, &SuiriView02::YougishaKettei));
    root->SetActive(false);
    return root;
}

}  // namespace

// The path strings are the keys for instantiating the panels, so they must stay the same as those
// used by the code that loads them.
void RegisterVerdictPanels(engine::Engine& e) {
    e.RegisterPrefab("Prefabs/UIParts/SuiriView", BuildSuiriView);
    e.RegisterPrefab("Prefabs/UIParts/SuiriView02", BuildSuiriView02);
}
