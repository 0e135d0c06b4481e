#include "data/SaveTroubleNotice.h"

#include <cstdint>

#include "data/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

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
        canvas = engine.Instantiate(templates::kSaveNotice, nullptr);
        if (!canvas) return;  // Instantiate has logged the missing template
        engine.DontDestroyOnLoad(canvas);
        engine::Object* card = canvas->Find("Card");
        engine::Object* message = canvas->Find("Card/Message");
        if (auto* text = message ? message->GetComponent<engine::Text>() : nullptr) text->SetText(kText);
        if (card) card->SetActive(true);
        card_ = canvas->Id();
    }
    canvas->SetActive(true);
    shownFor_ = 0;
}
