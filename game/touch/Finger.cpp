/*
 * Runs a nudge as two chained tweens, the second started by the first one's completion callback;
 * isAnime stays set across both, so the calls made each frame in between start nothing.
 */
#include "touch/Finger.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

void Finger::Start() { base_posi = GetObject().localPosition.x; }

void Finger::AnimePlay() {
    if (isAnime) return;
    isAnime = true;
    // The callbacks run later, when the finger may be gone, so they look it up again instead of
    // holding a bare pointer.
    engine::Ref<Finger> self(this);
    engine::Tweens& tweens = GetEngine().GetTweens();
    tween_ = tweens.MoveLocalX(ObjectHandle(), base_posi + kNudge, kHalfCycle, [self] {
        Finger* f = self.Get();
        if (!f) return;
        f->tween_ = f->GetEngine().GetTweens().MoveLocalX(f->ObjectHandle(), f->base_posi, kHalfCycle, [self] {
            if (Finger* g = self.Get()) {
                g->isAnime = false;
                g->tween_ = 0;
            }
        });
    });
}

void Finger::OnDisable() {
    // Between cycles x is already at rest, and before Start base_posi is still 0, so there is
    // nothing to put back.
    if (!isAnime) return;
    GetEngine().GetTweens().Cancel(tween_);
    tween_ = 0;
    GetObject().localPosition.x = base_posi;
    isAnime = false;
}
