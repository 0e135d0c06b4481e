#include "panels/SolvedEffectPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace {

using engine::Color;
using engine::Object;

// Offsets from the top edge (canvas units, y down), as the case-closed
// panel's first view lays out its page: the stamp lands on the culprit's
// photo (210 to 690), clear of the 犯人逮捕 tag and the lines below it; the
// caption comes under those lines.
constexpr float kStampY = 440;
constexpr float kCaptionY = 930;

// Anchored at the top centre like the first view, turning about its own centre.
void FromTop(Object* o) {
    auto& rt = ui::Rect(o);
    rt.anchorMin = rt.anchorMax = {0.5f, 0};
}

float Clamp01(float x) { return std::clamp(x, 0.f, 1.f); }
float EaseOut(float x) { return 1 - (1 - x) * (1 - x) * (1 - x); }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Plays the effect from its start whenever the canvas is shown. Timeline (s):
//   0.00–0.30  the screen dims; the stamp falls from three times its size
//   0.30       impact: a flash, a short shake, the ring starts to spread
//   0.55–1.75  the light band sweeps across the stamp
//   1.0–3.5    the stamp rests; its caption fades in
class SolvedEffect : public engine::Component {
public:
    engine::Ref<engine::Image> dim, flash, ring, band;
    engine::ObjectRef stamp, caption;
    std::vector<engine::Ref<engine::Image>> stampInk;
    std::vector<engine::Ref<engine::Text>> stampText;
    float t = 0;  // seconds since the canvas was shown

protected:
    void OnEnable() override {
        t = 0;
        Apply();
    }
    void Update(float dt) override {
        t += dt;
        Apply();
    }

private:
    void Apply() {
        constexpr float kImpact = 0.30f;
        if (auto* d = dim.Get()) d->color = WithAlpha(style::Ink, 0.62f * Clamp01(t / 0.25f));
        const float fall = Clamp01(t / kImpact);
        const float scale = 3.f - 2.f * fall * fall;  // accelerates into the paper
        const float inkAlpha = Clamp01(t / 0.12f);
        if (Object* s = stamp.Get()) {
            const float after = t - kImpact;
            const float shake = after > 0 && after < 0.25f ? std::sin(after * 90.f) * 10.f * (1 - after / 0.25f) : 0.f;
            const float settle = after > 0 && after < 0.18f ? 1.f + 0.06f * std::sin(after / 0.18f * 3.14159f) : 1.f;
            s->localScale = {scale * settle, scale * settle, 1};
            s->localPosition = {shake, kStampY - shake * 0.4f, 0};
        }
        for (auto& r : stampInk)
            if (auto* i = r.Get()) i->color = WithAlpha(style::Crimson, 0.95f * inkAlpha);
        for (auto& r : stampText)
            if (auto* x = r.Get()) x->color = WithAlpha(Color::Hex(0xc43b3b), inkAlpha);
        const float sinceImpact = t - kImpact;
        if (auto* f = flash.Get())
            f->color = WithAlpha(style::Paper, sinceImpact > 0 ? 0.55f * std::max(0.f, 1 - sinceImpact / 0.35f) : 0.f);
        if (auto* r = ring.Get()) {
            const float k = Clamp01(sinceImpact / 0.7f);
            r->GetObject().localScale = {0.6f + 0.9f * EaseOut(k), 0.6f + 0.9f * EaseOut(k), 1};
            r->color = WithAlpha(style::Brass, sinceImpact > 0 ? 0.3f * (1 - k) : 0.f);
        }
        if (auto* b = band.Get()) {
            const float k = Clamp01((t - 0.55f) / 1.2f);
            b->GetObject().localPosition = {-900.f + 1800.f * EaseOut(k), 0, 0};  // inside the sweep's mask
            b->color = WithAlpha(Color::White(), k > 0 && k < 1 ? 0.28f : 0.f);
        }
        if (Object* c = caption.Get()) {
            const float a = Clamp01((t - 1.0f) / 0.5f);
            if (auto* x = c->GetComponent<engine::Text>()) x->color = WithAlpha(style::Brass, a);
            c->localPosition = {0, kCaptionY + 24.f * (1 - EaseOut(a)), 0};
        }
    }
};

}  // namespace

void BuildSolvedEffect(Object* canvasEffect) {
    Object* root = ui::MakeNode(canvasEffect, "Solved");
    auto& fx = root->AddComponent<SolvedEffect>();
    Object* dim = ui::MakePanel(root, "Dim", WithAlpha(style::Ink, 0));
    dim->GetComponent<engine::Image>()->raycastTarget = false;
    fx.dim = dim->GetComponent<engine::Image>();

    Object* ring = ui::MakePanel(root, "Ring", WithAlpha(style::Brass, 0), 260);
    ui::Rect(ring).Place({0.5f, 0.5f}, {0, kStampY}, {520, 520});
    FromTop(ring);
    ring->GetComponent<engine::Image>()->raycastTarget = false;
    fx.ring = ring->GetComponent<engine::Image>();

    // The stamp: a double crimson frame round 事件解決, turned a little.
    Object* stamp = ui::MakeNode(root, "Stamp");
    ui::Rect(stamp).Place({0.5f, 0.5f}, {0, kStampY}, {560, 250});
    FromTop(stamp);
    stamp->localEulerAngles = {0, 0, -9};
    auto bar = [&](const char* name, engine::Vec2 aMin, engine::Vec2 aMax, engine::Vec2 oMin, engine::Vec2 oMax) {
        Object* b = ui::MakePanel(stamp, name, WithAlpha(style::Crimson, 0));
        ui::Rect(b).Stretch(aMin, aMax, oMin, oMax);
        b->GetComponent<engine::Image>()->raycastTarget = false;
        fx.stampInk.push_back(b->GetComponent<engine::Image>());
    };
    bar("Top", {0, 0}, {1, 0}, {0, 0}, {0, 14});
    bar("Bottom", {0, 1}, {1, 1}, {0, -14}, {0, 0});
    bar("Left", {0, 0}, {0, 1}, {0, 0}, {14, 0});
    bar("Right", {1, 0}, {1, 1}, {-14, 0}, {0, 0});
    bar("InnerTop", {0, 0}, {1, 0}, {24, 24}, {-24, 29});
    bar("InnerBottom", {0, 1}, {1, 1}, {24, -29}, {-24, -24});
    Object* word = ui::MakeLabel(stamp, "Word", "事件解決", 112, WithAlpha(style::Crimson, 0), engine::HAlign::Center,
                                 engine::VAlign::Middle);
    ui::Rect(word).Stretch({0, 0}, {1, 1}, {20, 30}, {-20, -62});
    word->GetComponent<engine::Text>()->bold = true;
    word->GetComponent<engine::Text>()->wrap = false;
    Object* sub = ui::MakeLabel(stamp, "Sub", "CASE CLOSED", 34, WithAlpha(style::Crimson, 0), engine::HAlign::Center,
                                engine::VAlign::Middle);
    ui::Rect(sub).Stretch({0, 1}, {1, 1}, {20, -82}, {-20, -34});
    sub->GetComponent<engine::Text>()->bold = true;
    fx.stampText = {word->GetComponent<engine::Text>(), sub->GetComponent<engine::Text>()};
    fx.stamp = stamp;

    // A slanted band of light that crosses the stamp once.
    Object* sweep = ui::MakeNode(root, "Sweep");
    ui::Rect(sweep).Place({0.5f, 0.5f}, {0, kStampY}, {720, 420});
    FromTop(sweep);
    sweep->AddComponent<engine::RectMask>();
    Object* band = ui::MakePanel(sweep, "Band", WithAlpha(engine::Color::White(), 0));
    ui::Rect(band).Place({0.5f, 0.5f}, {0, 0}, {90, 900});
    band->localEulerAngles = {0, 0, 22};
    band->GetComponent<engine::Image>()->raycastTarget = false;
    fx.band = band->GetComponent<engine::Image>();

    Object* flash = ui::MakePanel(root, "Flash", WithAlpha(style::Paper, 0));
    flash->GetComponent<engine::Image>()->raycastTarget = false;
    fx.flash = flash->GetComponent<engine::Image>();

    Object* caption = ui::MakeLabel(root, "Caption", "見事な推理だ！", 44, WithAlpha(style::Brass, 0),
                                    engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(caption).Place({0.5f, 0.5f}, {0, kCaptionY}, {640, 80});
    FromTop(caption);
    caption->GetComponent<engine::Text>()->bold = true;
    fx.caption = caption;
}
