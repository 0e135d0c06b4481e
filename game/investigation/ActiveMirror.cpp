/*
 * Copies the source's own active flag to the direct children on each update, touching just those
 * that differ; without a source they stay as they are.
 */
#include "investigation/ActiveMirror.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void ActiveMirror::Update(float) {
    engine::Object* s = source.Get();
    if (!s) return;
    for (engine::ObjectId cid : GetObject().Children())
        if (engine::Object* c = GetEngine().Resolve(cid); c && c->ActiveSelf() != s->ActiveSelf())
            c->SetActive(s->ActiveSelf());
}
