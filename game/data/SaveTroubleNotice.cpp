/*
 * Polls the store every frame and shows one card, made once and then reused while it lives.
 */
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
    // The card is an object of its own, kept across scenes, so it would otherwise outlive this
    // notice.
    if (Toast* toast = card_.Get()) GetEngine().Destroy(&toast->GetObject());
}

void SaveTroubleNotice::Show() {
    engine::Engine& engine = GetEngine();
    Toast* toast = card_.Get();
    if (!toast) {
        toast = Toast::MakeKept(engine, templates::kSaveNotice, kShowSeconds);
        if (!toast) return;
        card_ = toast;
    }
    toast->Show(kText);
}
