#include "data/SaveTroubleNotice.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Builder.h"
#include "ui/Style.h"

void SaveTroubleNotice::Update(float dt) {
    engine::Engine& engine = GetEngine();
    if (engine.Store().TakeSaveTroubleNotice()) Show();
    if (shownFor_ < 0) return;
    shownFor_ += dt;
    engine::Object* card = engine.Resolve(card_);
    if (shownFor_ >= kShowSeconds || !card) {
        if (card) card->SetActive(false);
        shownFor_ = -1;
        return;
    }
    // The frame loop may sleep while nothing moves: wake for the hiding.
    const double left = static_cast<double>(kShowSeconds - shownFor_) + 0.001;
    engine.RequestWakeAt(engine.TimeNs() + static_cast<int64_t>(left * 1e9));
}

void SaveTroubleNotice::OnDestroy() {
    if (engine::Object* card = GetEngine().Resolve(card_)) GetEngine().Destroy(card);
}

void SaveTroubleNotice::Show() {
    engine::Engine& engine = GetEngine();
    engine::Object* canvas = engine.Resolve(card_);
    if (!canvas) {
        // Above every scene's canvases, and touch passes through it.
        canvas = ui::MakeCanvas(engine, "SaveNotice", 1000);
        engine.DontDestroyOnLoad(canvas);
        engine::Object* card = ui::MakePanel(canvas, "Card", style::Slate, 20);
        ui::Rect(card).Place({0.5f, 0}, {0, 40}, {640, 120});
        card->GetComponent<engine::Image>()->raycastTarget = false;
        engine::Object* message = ui::MakeLabel(card, "Message", kText, style::BodySize - 4, style::LightText,
                                                engine::HAlign::Center, engine::VAlign::Middle);
        ui::Rect(message).Fill(12);
        card_ = canvas->Id();
    }
    canvas->SetActive(true);
    shownFor_ = 0;
}
