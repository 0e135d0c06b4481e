/*
 * Animates portraits, a ring and a line of text over the verdict's cover. Update watches the cover
 * and, when it becomes visible, has Begin settle the text and the portraits from Accused. After
 * that only the clock t_ moves, driving the swell of the frames and the ring, so the choice is
 * read once per suspense.
 */
#include "investigation/SuspenseBeat.h"

#include <cmath>

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "investigation/GameOverView.h"
#include "investigation/GamePlayManager.h"
#include "investigation/SuiriView02.h"
#include "menus/CoverView.h"

namespace {

// A heartbeat's swell, 0 … 1: a thump, a smaller one, then rest.
float Beat(float phase) {
    // A raised cosine: 1 at the centre, 0.5 half a width away, 0 from a full width on. The thumps
    // peak at phases 0.08 and 0.30, and the rest lasts from 0.38 to the end. The swell is 0 at
    // both ends of the beat, so the repeat shows no jump.
    auto bump = [](float x, float at, float width) {
        float d = (x - at) / width;
        return d > -1 && d < 1 ? 0.5f * (1 + std::cos(d * 3.14159265f)) : 0.f;
    };
    return std::max(bump(phase, 0.08f, 0.08f), 0.6f * bump(phase, 0.30f, 0.08f));
}

}  // namespace

std::vector<int> SuspenseBeat::Accused() const {
    GamePlayManager* m = manager.Get();
    if (!m) return {};
    // A bought answer: the verdict's wrong-answer panel is up; the truth is shown.
    if (auto* g = m->gameOverView.Get(); g && g->GetObject().ActiveInHierarchy()) {
        std::vector<int> truth{m->stageData.hannin};
        if (m->stageData.rules.TwoCulprits()) truth.push_back(m->stageData.hannin2);
        return truth;
    }
    auto* c = m->suiriView02.Get();
    if (!c) return {};
    if (m->stageData.rules.TwoCulprits()) return std::vector<int>(c->GetKouhoIds().begin(), c->GetKouhoIds().end());
    // 0 means no choice yet; it gives an empty list, so Begin hides the frames instead of asking
    // for a picture numbered 0.
    return c->GetKouhoId() > 0 ? std::vector<int>{c->GetKouhoId()} : std::vector<int>{};
}

void SuspenseBeat::Begin() {
    t_ = 0;
    GamePlayManager* m = manager.Get();
    // The same condition as in Accused, so the text and the portraits agree on whether this is a
    // reveal.
    const bool reveal = m && m->gameOverView && m->gameOverView->GetObject().ActiveInHierarchy();
    if (auto* l = line.Get()) l->SetText(reveal ? "真相が明かされる…" : "推理を照合している…");
    std::vector<int> accused = Accused();
    if (accused.size() > frames.size()) accused.resize(frames.size());
    const std::string nn = Const::TwoDigits(GameManager::StageNumber());
    for (size_t i = 0; i < frames.size(); ++i) {
        engine::Object* f = frames[i].Get();
        if (!f) continue;
        // Unused frames are switched off explicitly, because an earlier suspense may have left
        // them on.
        const bool used = i < accused.size();
        f->SetActive(used);
        if (!used) continue;
        // Side by side when there are two.
        const float x = accused.size() == 2 ? (i == 0 ? -150.f : 150.f) : 0.f;
        f->localPosition.x = x;
        if (auto* p = portraits[i].Get()) p->sprite = Util::getItemSprite("Quest/Chara/C" + nn + "_" + Const::TwoDigits(accused[i]));
    }
}

void SuspenseBeat::Update(float dt) {
    CoverView* c = cover.Get();
    engine::Object* l = layer.Get();
    if (!c || !l) return;
    auto* group = c->GetObject().GetComponent<engine::CanvasGroup>();
    const bool on = c->type == 2 && group && group->alpha > 0;
    // Begin runs only on the change from hidden to visible; run every frame, it would keep
    // resetting t_. It comes before the layer is activated, so the portraits are already set when
    // they appear.
    if (on && !on_) Begin();
    on_ = on;
    if (l->ActiveSelf() != on) l->SetActive(on);
    if (!on) return;
    t_ += dt;
    // beatSeconds must be above 0. With 0.9, a t_ of 1.35 gives phase 0.5: the frames rest at
    // scale 1, the ring stands at scale 1.25 and alpha 0.25.
    const float phase = std::fmod(t_, beatSeconds) / beatSeconds;
    const float swell = Beat(phase);
    for (const engine::ObjectRef& f : frames)
        if (engine::Object* o = f.Get()) o->localScale = {1 + 0.06f * swell, 1 + 0.06f * swell, 1};
    if (engine::Object* r = ring.Get()) {
        // The ring goes out with every beat and fades as it grows.
        const float k = phase;
        r->localScale = {1 + 0.5f * k, 1 + 0.5f * k, 1};
        if (auto* g = r->GetComponent<engine::CanvasGroup>()) g->alpha = 0.5f * (1 - k);
    }
}
