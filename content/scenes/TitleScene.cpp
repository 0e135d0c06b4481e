// "TitleScene": the main menu over the night-street cover.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "menus/TitleManager.h"
#include "outreach/ContactView.h"
#include "menus/EpilogueView.h"
#include "panels/ContactPanel.h"
#include "panels/CreditsPanel.h"
#include "panels/EpiloguePanel.h"
#include "scenes/Scenes.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

using engine::Object;

// Builds the menu, then the panels that lie over it, then the cover, in drawing order. The manager
// is added first because the buttons' actions need a Ref to it; its fields are filled at the very
// end, when the elements they point to exist.
void BuildTitleScene(engine::Engine& e) {
    Object* canvas = ui::MakeCanvas(e, "TitleCanvas");
    auto& title = canvas->AddComponent<TitleManager>();
    engine::Ref<TitleManager> tm(&title);
    // Turns a TitleManager method without arguments into a button action. The Ref is looked up at
    // the moment of the tap, so an action that outlives the manager does nothing.
    auto call = [tm](auto method) {
        return [tm, method] {
            if (auto* t = tm.Get()) (t->*method)();
        };
    };

    Object* bg = ui::MakePicture(canvas, "Background", "UI/title_bg");
    // MakePicture keeps a sprite's proportions; switched off here so that the background fills a
    // canvas of another shape without bare edges.
    bg->GetComponent<engine::Image>()->preserveAspect = false;
    Object* logo = ui::MakePicture(canvas, "Logo", "UI/logo");
    ui::Rect(logo).Place({0.5f, 0}, {0, 130}, {640, 192});

    Object* start = ui::MakeButton(canvas, "Start", "スタート", style::Crimson, style::LightText,
                                   call(&TitleManager::SelectStart), 40);
    ui::Rect(start).Place({0.5f, 0}, {0, 460}, {440, 112});
    // Once all forty are closed: the epilogue again, between the logo and start.
    Object* epilogueBtn = ui::MakeButton(canvas, "EpilogueButton", "エピローグ", style::Slate, style::Brass,
                                         call(&TitleManager::ShowEpilogue), 28);
    // The logo ends at 130 + 192 = 322 and start begins at 460. From 367 the button can be up to
    // 93 units high before it touches start.
    ui::Rect(epilogueBtn).Place({0.5f, 0}, {0, 367}, {280, style::MinTouch});
    // Built hidden and handed to the manager below as epilogue_btn.
    epilogueBtn->SetActive(false);

    Object* setting = ui::MakeButton(canvas, "Setting", "設定", style::Slate, style::LightText,
                                     call(&TitleManager::ShowSetting));
    // Centres at -118 and 118 with a width of 220 leave 16 units between this button and the
    // contact button.
    ui::Rect(setting).Place({0.5f, 0}, {-118, 590}, {220, 92});
    Object* contact = ui::MakeButton(canvas, "Contact", "お問い合わせ", style::Slate, style::LightText,
                                     call(&TitleManager::ShowContactView), 28);
    ui::Rect(contact).Place({0.5f, 0}, {118, 590}, {220, 92});

    Object* linksLabel = ui::MakeLabel(canvas, "LinksLabel", "シェア・リンク・ほかの作品", style::SmallSize, style::MutedText,
                                       engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(linksLabel).Place({0.5f, 0}, {0, 706}, {600, 40});
    // The order matters: a label's index plus one is the number passed to OpenWeb, so moving a
    // label changes which number its button sends.
    const char* links[9] = {"ツイート", "LINEで送る", "ストア", "ホーム", "サポート",
                            "影絵の館", "終電の謎", "密室日和", "探偵の休日"};
    for (int i = 0; i < 9; ++i) {
        // A copy made anew in each pass, so the action keeps its own number while i goes on.
        int v = i + 1;
        Object* b = ui::MakeButton(canvas, "Link" + std::to_string(v), links[i], i < 5 ? style::SlateLight : style::Slate,
                                   style::LightText, [tm, v] {
                                       if (auto* t = tm.Get()) t->OpenWeb(v);
                                   }, 24);
        // Three to a row, by remainder and whole-number division: i = 5 lands in column 2, row 1,
        // at x 212 and y 846. Steps of 212 and 100 leave 12 units between buttons both ways.
        ui::Rect(b).Place({0.5f, 0}, {-212.f + 212.f * (i % 3), 746.f + 100.f * (i / 3)}, {200, 88});
    }

    // The settings panel: the sound switch with its two markers.
    Object* settingView = ui::MakeNode(canvas, "SettingView");
    Object* card = ui::MakeModalCard(settingView, "設定", {620, 540});
    Object* soundLabel = ui::MakeLabel(card, "SoundLabel", "サウンド", style::BodySize + 2, style::InkText,
                                       engine::HAlign::Left, engine::VAlign::Middle);
    ui::Rect(soundLabel).Place({0, 0}, {48, 150}, {220, 96});
    // The button has no text of its own; the two markers below fill it and carry the words. Both
    // are built active with Off over On, so which one shows is settled by hiding one through the
    // fields set at the end.
    Object* toggle = ui::MakeButton(card, "SoundToggle", "", style::PaperDim, style::InkText,
                                    call(&TitleManager::TapSound));
    ui::Rect(toggle).Place({1, 0}, {-48, 150}, {240, 96});
    Object* on = ui::MakePanel(toggle, "On", style::Crimson, 20);
    ui::MakeLabel(on, "Label", "ON", 34, style::LightText, engine::HAlign::Center, engine::VAlign::Middle)
        ->GetComponent<engine::Text>()->bold = true;
    Object* off = ui::MakePanel(toggle, "Off", style::SlateLight, 20);
    ui::MakeLabel(off, "Label", "OFF", 34, style::MutedText, engine::HAlign::Center, engine::VAlign::Middle)
        ->GetComponent<engine::Text>()->bold = true;
    Object* close = ui::MakeButton(card, "Close", "閉じる", style::Slate, style::LightText,
                                   call(&TitleManager::CloseSetting));
    ui::Rect(close).Place({0.5f, 1}, {0, -40}, {300, 92});
    // Built under the settings view, so it is hidden and shown along with it.
    BuildCreditsPanel(settingView);
    settingView->SetActive(false);

    // Contact form.
    Object* contactPanel = BuildContactPanel(canvas);

    // All-clear panels: shown once after all forty, and after finishing the last case.
    auto okPanel = [&](const char* name, const char* heading, const char* body) {
        Object* root = ui::MakeNode(canvas, name);
        Object* c = ui::MakeModalCard(root, heading, {620, 560});
        Object* stamp = ui::MakePicture(c, "Stamp", "UI/stamp_solved");
        ui::Rect(stamp).Place({0.5f, 0}, {0, 110}, {170, 170});
        Object* text = ui::MakeLabel(c, "Body", body, style::BodySize, style::InkText, engine::HAlign::Center,
                                     engine::VAlign::Top);
        // On the 560-unit card the stamp ends at 280, the text has 300 to 420, and the button
        // starts at 560 - 36 - 92 = 432. A longer text needs a taller card.
        ui::Rect(text).Stretch({0, 0}, {1, 1}, {40, 300}, {-40, -140});
        engine::ObjectRef self(root);
        // Closing hides the panel and does not destroy it, so the manager's reference stays good
        // for another showing. The action holds a reference by value because root is a local of
        // this builder.
        Object* ok = ui::MakeButton(c, "Close", "閉じる", style::Crimson, style::LightText, [self] {
            if (auto* o = self.Get()) o->SetActive(false);
        });
        ui::Rect(ok).Place({0.5f, 1}, {0, -36}, {300, 92});
        root->SetActive(false);
        return root;
    };
    Object* okview = okPanel("OkView", "全事件解決",
                             "四十の事件、すべての真相にたどり着いた。\nあなたこそ名探偵だ。おめでとう！");
    Object* okview2 = okPanel("OkView2", "最後の事件を解決",
                              "最後の事件の幕が下りた。\n事件ファイルは、いつでも読み返せる。");

    Object* dialog = ui::MakeCheckDialog(canvas);  // the back key's "quit?"
    ui::MakeToast(canvas);
    Object* epilogue = BuildEpiloguePanel(canvas);

    // Made last so that it is drawn over the menu and the panels.
    Object* cover = ui::MakeCover(canvas, "Cover", style::Ink);

    title.checkDialog = dialog->GetComponent<CheckDialog>();
    title.canvasUI = canvas;
    title.SettingView = settingView;
    title.SettingView_soundOn = on;
    title.SettingView_soundOff = off;
    title.okview = okview;
    title.okview2 = okview2;
    title.cover = cover->GetComponent<CoverView>();
    title.epilogue = epilogue->GetComponent<EpilogueView>();
    title.epilogue_btn = epilogueBtn;
    // The contact panel's builder may return null, and the field is then left empty; code using
    // contactView has to allow for that.
    title.contactView = contactPanel ? contactPanel->GetComponent<ContactView>() : nullptr;
}

}  // namespace scenes
