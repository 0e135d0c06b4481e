/*
 * Hands the action to the engine's timer, by owner id in the second overload; without an engine or
 * an owner it is dropped.
 */
#include "data/CoroutineUtils.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void CoroutineUtils::CallWaitForSeconds(float seconds, std::function<void()> act) {
    if (engine::Engine* e = engine::Engine::Current()) e->CallAfter(seconds, std::move(act));
}

void CoroutineUtils::CallWaitForSeconds(engine::Object* owner, float seconds, std::function<void()> act) {
    if (!owner) return;
    owner->GetEngine().CallAfter(owner->Id(), seconds, std::move(act));
}
