#include "panels/CreditsPanel.h"

#include "audio/SEConst.h"
#include "audio/SoundControl.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Builder.h"
#include "ui/Style.h"

using engine::Object;

namespace {

// The same sets and licences as content/CREDITS.md, said for players.
constexpr const char* kCredits =
    "事件現場の絵\n"
    "Fluent Emoji（Flat）\n"
    "© Microsoft Corporation\n"
    "MIT ライセンス\n"
    "本作の色と線に合わせて描き直して使っています。\n"
    "\n"
    "日本語の改行\n"
    "BudouX（日本語モデル）\n"
    "© Google LLC\n"
    "Apache License 2.0\n"
    "文節の切れ目を見分けて改行しています。";

// Hides the page with the panel it lies on: whoever opens the settings
// again sees the settings, not a page left open.
class CloseWithPanel : public engine::Component {
protected:
    void OnDisable() override { GetObject().SetActive(false); }
};

void PlayTap() {
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
}

}  // namespace

Object* BuildCreditsPanel(Object* settingView) {
    Object* root = ui::MakeNode(settingView, "Credits");
    root->AddComponent<CloseWithPanel>();
    Object* card = ui::MakeModalCard(root, "クレジット", {640, 820}, -40, true);
    Object* body = ui::MakeLabel(card, "Body", kCredits, style::BodySize - 2, style::InkText, engine::HAlign::Center,
                                 engine::VAlign::Top);
    body->GetComponent<engine::Text>()->lineSpacing = 1.45f;
    ui::Rect(body).Stretch({0, 0}, {1, 1}, {40, 128}, {-40, -150});
    engine::ObjectRef self(root);
    Object* close = ui::MakeButton(card, "Close", "閉じる", style::Slate, style::LightText, [self] {
        PlayTap();
        if (auto* o = self.Get()) o->SetActive(false);
    });
    ui::Rect(close).Place({0.5f, 1}, {0, -40}, {300, 92});
    root->SetActive(false);
    // The settings card's own button opens the page.
    if (Object* settingsCard = settingView->Find("Card")) {
        Object* open = ui::MakeButton(settingsCard, "CreditsButton", "クレジット", style::Slate, style::LightText, [self] {
            PlayTap();
            if (auto* o = self.Get()) o->SetActive(true);
        });
        ui::Rect(open).Place({0.5f, 0}, {0, 272}, {300, 92});
    }
    return root;
}
