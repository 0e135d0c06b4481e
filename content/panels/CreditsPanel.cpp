#include "panels/CreditsPanel.h"

#include <string>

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

// The same sets and licences as content/CREDITS.md, said for players: what
// each is used for (the heading), then whose it is and under which licence.
struct Section {
    const char* heading;
    const char* body;
};
constexpr Section kCredits[] = {
    {"事件現場の絵",
     "Fluent Emoji（Flat）\n© Microsoft Corporation\nMIT ライセンス\n本作の色と線に合わせて描き直して使っています。"},
    {"日本語の改行",
     "BudouX（日本語モデル）\n© Google LLC\nApache License 2.0\n文節の切れ目を見分けて改行しています。"},
};
constexpr float kSectionTop = 124;
constexpr float kSectionHeight = 262;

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
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const float top = kSectionTop + i * kSectionHeight;
        Object* heading = ui::MakeLabel(card, "Heading" + n, kCredits[i].heading, style::BodySize, style::InkText,
                                        engine::HAlign::Center, engine::VAlign::Top);
        heading->GetComponent<engine::Text>()->bold = true;
        ui::Rect(heading).Stretch({0, 0}, {1, 0}, {40, top}, {-40, top + 44});
        Object* body = ui::MakeLabel(card, "Body" + n, kCredits[i].body, style::BodySize - 2, style::InkText,
                                     engine::HAlign::Center, engine::VAlign::Top);
        body->GetComponent<engine::Text>()->lineSpacing = 1.45f;
        ui::Rect(body).Stretch({0, 0}, {1, 0}, {40, top + 50}, {-40, top + kSectionHeight - 12});
    }
    engine::ObjectRef self(root);
    Object* close = ui::MakeButton(card, "Close", "閉じる", style::Slate, style::LightText, [self] {
        PlayTap();
        if (auto* o = self.Get()) o->SetActive(false);
    });
    ui::Rect(close).Place({0.5f, 1}, {0, -40}, {300, 92});
    root->SetActive(false);
    // The settings card's own button opens the page.
    if (Object* settingsCard = settingView->Find("Card")) {
        Object* open = ui::MakeButton(settingsCard, "CreditsButton", "クレジット", style::PaperDim, style::InkText, [self] {
            PlayTap();
            if (auto* o = self.Get()) o->SetActive(true);
        });
        ui::Rect(open).Place({0.5f, 0}, {0, 272}, {300, 92});
    }
    return root;
}
