#include "data/SaveTroubleNotice.h"

#include "data/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "menus/Toast.h"

void SaveTroubleNotice::Update(float) {
    if (GetEngine().Store().TakeSaveTroubleNotice()) Show();
}

void SaveTroubleNotice::OnDestroy() {
    if (Toast* toast = card_.Get()) GetEngine().Destroy(&toast->GetObject());
}

void SaveTroubleNotice::Show() {
    engine::Engine& engine = GetEngine();
    Toast* toast = card_.Get();
    if (!toast) {
        engine::Object* canvas = engine.Instantiate(templates::kSaveNotice, nullptr);
        if (!canvas) return;  // Instantiate has logged the missing template
        engine.DontDestroyOnLoad(canvas);
        // A toast of its own, not the scene's: it outlives scene changes and
        // is never replaced by a scene's line.
        toast = &canvas->AddComponent<Toast>();
        toast->panel = canvas->Find("Card");
        if (engine::Object* message = canvas->Find("Card/Message"))
            toast->text = message->GetComponent<engine::Text>();
        toast->seconds = kShowSeconds;
        card_ = toast;
    }
    toast->Show(kText);
}
