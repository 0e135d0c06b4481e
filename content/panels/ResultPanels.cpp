// The two panels that end a case: the case-closed pages (first view,
// explanation and motive as scrolling text with the culprit's picture, the
// final page with the ways on) and the wrong-answer panel's four choices.
// Both keep clear of the bottom ads at every window shape (ui::AdClearance):
// the text pages of the banner, the final page and the wrong-answer panel of
// the medium rectangle.
#include <string>

#include "data/Const.h"
#include "data/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "investigation/ClearView.h"
#include "investigation/GameOverView.h"
#include "panels/InvestigationPanels.h"
#include "panels/PanelKit.h"
#include "ui/AdClearance.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace {

using engine::Object;
using panels::Bind;

using ui::AdClearance;

// The first view shows the culprit's portrait that the panel puts on its
// text page, and the case's title once the verdict has set it.
class FirstViewFill : public engine::Component {
public:
    // The three references are set by BuildFirstPage after the component is added, and Update
    // looks each one up again on every call. A part that is missing or gone is skipped and the
    // others still update.
    engine::Ref<ClearView> view;
    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::Text> title;

protected:
    // Copies by polling, because neither source is ready when the page is built: the text page's
    // picture is made later, and the title is known only after the verdict.
    void Update(float) override {
        ClearView* v = view.Get();
        if (!v) return;
        // The source goes through the view and not through a stored image, since BuildFirstPage
        // runs before BuildTextPage has set doukiView_img. Comparing the sprite paths limits the
        // copy to frames where the portrait has really changed.
        if (auto* p = portrait.Get())
            if (auto* src = v->doukiView_img.Get(); src && p->sprite.path != src->sprite.path) p->sprite = src->sprite;
        // SetText runs only when the title differs, so an unchanged title costs one string
        // comparison a frame.
        if (auto* t = title.Get(); t && t->text != v->stagetitle) t->SetText(v->stagetitle);
    }
};

Object* Label(Object* parent, const char* name, const std::string& text, float size, engine::Color color,
              engine::HAlign h = engine::HAlign::Center, engine::VAlign v = engine::VAlign::Middle) {
    return ui::MakeLabel(parent, name, text, size, color, h, v);
}

// A portrait in a brass frame.
Object* Portrait(Object* parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
    // Three nested layers make the frame: brass outside, slate 6 units in, the picture 4 more in.
    // A 380 by 480 frame so leaves 360 by 460 for the picture. The innermost object is returned,
    // not the frame, because callers need its Image to set the sprite.
    Object* frame = ui::MakePanel(parent, name, style::Brass, 12);
    ui::Rect(frame).Place({0.5f, 0}, at, size);
    Object* back = ui::MakePanel(frame, "Back", style::Slate, 8);
    ui::Rect(back).Fill(6);
    Object* pic = ui::MakePicture(back, "Picture", "");
    ui::Rect(pic).Fill(4);
    return pic;
}

// Rows are placed by fixed offsets down from the top edge. SolvedEffectPanel.cpp aims its stamp
// and caption at these same offsets, so moving the photo, the tag or the lines here means changing
// kStampY and kCaptionY there.
Object* BuildFirstPage(Object* root, ClearView& view) {
    Object* page = ui::MakeNode(root, "FirstView");
    // The stage number is read once, while the page is being built. The stage must therefore be
    // chosen before the panel is instantiated; a panel that is kept does not pick up a later
    // change.
    Object* file = Label(page, "File", "FILE." + Const::TwoDigits(GameManager::StageNumber()), 30, style::Brass);
    ui::Rect(file).Stretch({0, 0}, {1, 0}, {40, 70}, {-40, 116});
    file->GetComponent<engine::Text>()->bold = true;
    Object* title = Label(page, "Title", "", 38, style::LightText);
    ui::Rect(title).Stretch({0, 0}, {1, 0}, {40, 118}, {-40, 178});
    title->GetComponent<engine::Text>()->bold = true;
    Object* pic = Portrait(page, "Portrait", {0, 210}, {380, 480});
    Object* tag = ui::MakePanel(page, "Tag", style::Crimson, 10);
    // The photo ends at 210 + 480 = 690 and the tag starts at 664, so the tag covers the photo's
    // lowest 26 units. It is made after the portrait for that reason.
    ui::Rect(tag).Place({0.5f, 0}, {0, 664}, {300, 64});
    Label(tag, "Label", "犯人逮捕", 30, style::LightText)->GetComponent<engine::Text>()->bold = true;
    Object* stamp = ui::MakePicture(page, "Stamp", "UI/stamp_solved");
    ui::Rect(stamp).Place({0.5f, 0}, {190, 170}, {190, 190});  // on the photo's corner
    stamp->localEulerAngles = {0, 0, -8};
    Object* line = Label(page, "Line", "事件は解決した。\nまもなく真相が明かされる…", style::BodySize, style::MutedText);
    ui::Rect(line).Stretch({0, 0}, {1, 0}, {40, 770}, {-40, 870});
    line->GetComponent<engine::Text>()->lineSpacing = 1.5f;
    // The fill gets its target objects here but its source only through the view, whose
    // doukiView_img is still unset at this point.
    auto& fill = page->AddComponent<FirstViewFill>();
    fill.view = &view;
    fill.portrait = pic->GetComponent<engine::Image>();
    fill.title = title->GetComponent<engine::Text>();
    page->SetActive(false);
    return page;
}

// One page serves both the explanation and the motive: heading, body and button captions are
// handed to the view as fields, and the texts given here are just the starting ones.
Object* BuildTextPage(Object* root, ClearView& view) {
    Object* page = ui::MakeNode(root, "DoukiView");
    // Centred 220 units left of the middle and 200 wide, the portrait ends 120 left of the middle.
    // The text column starts at -100, which leaves a gap of 20.
    Object* pic = Portrait(page, "Portrait", {-220, 56}, {200, 250});
    Object* caseLabel = Label(page, "Case", "FILE." + Const::TwoDigits(GameManager::StageNumber()), 26, style::Brass,
                              engine::HAlign::Left);
    ui::Rect(caseLabel).Stretch({0.5f, 0}, {1, 0}, {-100, 80}, {-40, 120});
    Object* heading = Label(page, "Heading", "解説", 48, style::LightText, engine::HAlign::Left);
    ui::Rect(heading).Stretch({0.5f, 0}, {1, 0}, {-100, 130}, {-40, 200});
    heading->GetComponent<engine::Text>()->bold = true;
    Object* rule = ui::MakePanel(page, "Rule", style::Brass);
    ui::Rect(rule).Stretch({0.5f, 0}, {1, 0}, {-100, 214}, {-40, 218});

    // The body scrolls on a paper sheet between the heading and the buttons.
    Object* sheet = ui::MakePanel(page, "Sheet", style::Paper, 22);
    // The sheet stretches with the screen: it starts 24 units below the portrait's end at 306 and
    // stops 140 above the bottom edge. The buttons reach up to 24 + 100 = 124, so 16 units stay
    // free between them.
    ui::Rect(sheet).Stretch({0, 0}, {1, 1}, {28, 330}, {-28, -140});
    // The sheet gives up height to the banner, while the two buttons below keep their size and are
    // lifted. All three need their call, or the sheet and the buttons would overlap once the
    // banner takes its space.
    ui::KeepClearOfAds(sheet, AdClearance::How::Shorten, AdClearance::Keep::BottomAd);
    Object* viewport = ui::MakeNode(sheet, "Scroll");
    ui::Rect(viewport).Fill(18);
    viewport->AddComponent<engine::Image>().color = engine::Color::Clear();
    viewport->AddComponent<engine::RectMask>();
    auto& scroll = viewport->AddComponent<engine::ScrollView>();
    scroll.horizontal = false;
    Object* body = ui::MakeLabel(viewport, "Text", "", style::BodySize, style::InkText);
    auto& brt = ui::Rect(body);
    // Anchors and pivot sit on the viewport's top edge, so extra height grows downwards and the
    // first line stays in place. FitTextHeight relies on this anchoring. The width is the
    // viewport's less 24, and the height of 600 is only a start value until the text has been
    // measured.
    brt.anchorMin = {0, 0};
    brt.anchorMax = {1, 0};
    brt.pivot = {0.5f, 0};
    brt.sizeDelta = {-24, 600};
    body->localPosition = {};
    body->GetComponent<engine::Text>()->lineSpacing = 1.65f;
    body->AddComponent<panels::FitTextHeight>();
    scroll.viewport = viewport->GetComponent<engine::RectTransform>();
    // The text's own rectangle is the scrolled content, so its measured height decides how far the
    // page can scroll.
    scroll.content = &brt;

    Object* prev = ui::MakeButton(page, "Prev", "解説へ", style::Slate, style::LightText, Bind(view, &ClearView::TapPrev));
    ui::Rect(prev).Place({0, 1}, {28, -24}, {300, 100});
    ui::KeepClearOfAds(prev, AdClearance::How::Lift, AdClearance::Keep::BottomAd);
    Object* next = ui::MakeButton(page, "Next", "犯行動機へ", style::Crimson, style::LightText,
                                  Bind(view, &ClearView::TapNext));
    ui::Rect(next).Place({1, 1}, {-28, -24}, {300, 100});
    ui::KeepClearOfAds(next, AdClearance::How::Lift, AdClearance::Keep::BottomAd);

    view.doukiView_name = heading->GetComponent<engine::Text>();
    // This image has a second reader: FirstViewFill copies its sprite to the first page, so
    // setting the portrait here is enough for both.
    view.doukiView_img = pic->GetComponent<engine::Image>();
    view.doukiView_text = body->GetComponent<engine::Text>();
    view.doukiView_next = next;
    // Finds the caption by the child name "Label" that ui::MakeButton is expected to give it; the
    // previous button below depends on the same name.
    view.doukiView_next_txt = next->Find("Label")->GetComponent<engine::Text>();
    view.doukiView_prev = prev;
    view.doukiView_prev_txt = prev->Find("Label")->GetComponent<engine::Text>();
    view.clearView_scroll = &scroll;
    page->SetActive(false);
    return page;
}

// The rows are stacked at fixed offsets and end with the share button at 536 + 96 = 632. Nothing
// here is moved for the ad at run time, so a new row has to fit into the space left below that
// button.
Object* BuildFinalPage(Object* root, ClearView& view) {
    Object* page = ui::MakeNode(root, "ClearPage");
    Object* stamp = ui::MakePicture(page, "Stamp", "UI/stamp_solved");
    ui::Rect(stamp).Place({0.5f, 0}, {0, 40}, {150, 150});
    Object* heading = Label(page, "Heading", "事件解決", 48, style::Brass);
    ui::Rect(heading).Stretch({0, 0}, {1, 0}, {40, 190}, {-40, 252});
    heading->GetComponent<engine::Text>()->bold = true;
    Object* ok = Label(page, "AllClear", "全ての事件を解決した！", style::BodySize, style::LightText);
    ui::Rect(ok).Stretch({0, 0}, {1, 0}, {40, 252}, {-40, 292});
    // Hidden until the view shows it through clearView_ok. Its row from 252 to 292 stays reserved,
    // so the buttons do not move when it appears.
    ok->SetActive(false);
    view.clearView_ok = ok;

    // Changes the caption alone: stage 39 offers the next case, stage 40 the ending. The button
    // calls TapNextStage either way, so the view has to tell the two apart itself.
    const bool last = GameManager::StageNumber() >= 40;
    Object* next = ui::MakeButton(page, "NextStage", last ? "エンディングへ ▶" : "次の事件へ ▶", style::Crimson,
                                  style::LightText, Bind(view, &ClearView::TapNextStage), 34);
    ui::Rect(next).Place({0.5f, 0}, {0, 304}, {600, 104});
    Object* select = ui::MakeButton(page, "StageSelect", "事件ファイルへ", style::SlateLight, style::LightText,
                                    Bind(view, &ClearView::TapStageSelect), 28);
    // Two buttons 292 wide, centred at -154 and 154, cover -300 to -8 and 8 to 300. Together they
    // match the 600 units of the buttons above and below, with a gap of 16.
    ui::Rect(select).Place({0.5f, 0}, {-154, 424}, {292, 96});
    Object* title = ui::MakeButton(page, "Title", "タイトルへ", style::SlateLight, style::LightText,
                                   Bind(view, &ClearView::GoTitle), 28);
    ui::Rect(title).Place({0.5f, 0}, {154, 424}, {292, 96});
    Object* share = ui::MakeButton(page, "Share", "結果をシェアする", style::Brass, style::InkText,
                                   Bind(view, &ClearView::TapShare), 28);
    ui::Rect(share).Place({0.5f, 0}, {0, 536}, {600, 96});
    // Below the share button lies the medium rectangle: the page ends 140
    // units above the rectangle's top on the shortest canvas (1280 units).
    view.clearView_next = next;
    view.clearView_stageselect = select;
    page->SetActive(false);
    return page;
}

Object* BuildClearView(engine::Engine& e, Object* parent) {
    Object* root = panels::Root(e, parent, "ClearView");
    auto& view = root->AddComponent<ClearView>();
    // An opaque night backdrop with a paper-coloured glow at the top.
    ui::MakePanel(root, "Backdrop", style::Night);
    Object* glow = ui::MakePanel(root, "Glow", {style::Brass.r, style::Brass.g, style::Brass.b, 0.10f}, 0);
    ui::Rect(glow).Stretch({0, 0}, {1, 0}, {0, 0}, {0, 260});
    // The pages are made after the backdrop and the glow so that they lie over them. Each one
    // comes back hidden, and the view receives the page objects to switch between.
    view.firstView = BuildFirstPage(root, view);
    view.doukiView = BuildTextPage(root, view);
    view.clearView = BuildFinalPage(root, view);
    root->SetActive(false);
    return root;
}

Object* BuildGameOverView(engine::Engine& e, Object* parent) {
    Object* root = panels::Root(e, parent, "GameOverView");
    auto& view = root->AddComponent<GameOverView>();
    ui::MakePanel(root, "Veil", {0, 0, 0, 0.78f});
    // The card sits in the upper part: the medium rectangle takes the bottom.
    Object* card = ui::MakePanel(root, "Card", style::Paper, 28);
    // Measured from the screen's centre, the card runs from -580 to 100. On a canvas 1280 units
    // high that is 60 to 740 from the top.
    ui::Rect(card).Place({0.5f, 0.5f}, {0, -240}, {640, 680});
    ui::KeepClearOfAds(card, AdClearance::How::Fit, AdClearance::Keep::BottomAd);
    Object* band = ui::MakePanel(card, "Band", style::Crimson, 28);
    ui::Rect(band).Stretch({0, 0}, {1, 0}, {0, 0}, {0, 120});
    Object* heading = Label(band, "Heading", "推理失敗", 46, style::LightText);
    heading->GetComponent<engine::Text>()->bold = true;
    Object* msg = Label(card, "Message", "推理か犯人、どこかが違うようだ。\nどうする？", style::BodySize, style::InkText);
    ui::Rect(msg).Stretch({0, 0}, {1, 0}, {30, 132}, {-30, 226});
    msg->GetComponent<engine::Text>()->lineSpacing = 1.5f;
    // The four handlers share one signature, so a table of method pointers lets a single loop
    // build and bind all the buttons.
    struct Choice {
        const char* name;
        const char* label;
        engine::Color face, text;
        void (GameOverView::*tap)();
    } choices[] = {
        {"Retry", "もう一度挑戦する", style::Crimson, style::LightText, &GameOverView::TapRetry},
        {"Hint", "ヒントを見る", style::Brass, style::InkText, &GameOverView::TapHint},
        {"Answer", "動画を見て答えを知る", style::SlateLight, style::LightText, &GameOverView::TapAnswer},
        {"StageSelect", "事件ファイルへ戻る", style::Slate, style::LightText, &GameOverView::TapStageSelect},
    };
    // Button tops come to 240, 348, 456 and 564, and the last one ends at 658 on a card 680 high.
    // The loop's limit must match the table, and a fifth row would need a taller card.
    for (int i = 0; i < 4; ++i) {
        Object* b = ui::MakeButton(card, choices[i].name, choices[i].label, choices[i].face, choices[i].text,
                                   Bind(view, choices[i].tap), 30);
        ui::Rect(b).Place({0.5f, 0}, {0, 240.f + i * 108.f}, {540, 94});
    }
    root->SetActive(false);
    return root;
}

}  // namespace

// Only the builders are stored here. They run at instantiation, which is when the stage number is
// read, and each run creates its own view and bindings.
void RegisterResultPanels(engine::Engine& e) {
    e.RegisterPrefab("Prefabs/UIParts/ClearView", BuildClearView);
    e.RegisterPrefab("Prefabs/UIParts/GameOverView", BuildGameOverView);
}
