/*
 * Guides the first case with a pointing finger, a zoom demonstration and gesture tips. Update
 * drives all three: the demonstration runs beside it as a routine, while Coach gathers drag, pinch
 * and item progress and picks the first lesson still open. Start decides coaching_, and Coach
 * clears it once the praise has run out, which ends the finger and the tips.
 */
#include "investigation/TutorialGuide.h"

#include <cmath>

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "investigation/GamePlayManager.h"
#include "investigation/PanelsOpen.h"
#include "touch/PinchScalingManager.h"

void TutorialGuide::Start() {
    // Only the first play of case 1 teaches; a replay goes straight to the case.
    coaching_ = GameManager::StageNumber() == 1 && Progress::Get(Const::TUTORIAL_PLAY) == 0;
}

void TutorialGuide::Update(float dt) {
    const bool caseOne = GameManager::StageNumber() == 1;
    if (engine::Object* f = itemFinger.Get()) {
        bool show = caseOne && coaching_ && Progress::Get(Const::ItemKey(1, 0)) == 0;
        if (f->ActiveSelf() != show) f->SetActive(show);
    }
    // Does not depend on coaching_, so a replay of the case gets the demonstration too. demoDone_
    // keeps it from starting again when the layer is reopened.
    if (caseOne && !demoDone_ && tutorial && tutorial->ActiveInHierarchy()) {
        demoDone_ = true;
        StartRoutine(Demo());
    }
    if (coaching_) Coach(dt);
}

void TutorialGuide::Coach(float dt) {
    GamePlayManager* m = manager.Get();
    PinchScalingManager* z = zoom.Get();
    if (!m || !z) return;
    if (auto* s = z->scroll.Get(); s && s->Dragging()) {
        if (auto* c = s->content.Get()) {
            const float y = c->GetObject().localPosition.y, x = c->GetObject().localPosition.x;
            // The first frame of a drag only records the position, so movement between two drags
            // is not counted. A step of 3 across and 4 down adds 7.
            if (wasDragging_) dragged_ += std::abs(y - lastY_) + std::abs(x - lastX_);
            lastY_ = y, lastX_ = x;
        }
        wasDragging_ = true;
    } else {
        wasDragging_ = false;
    }
    const bool started = Progress::Get(Const::TUTORIAL_PLAY) != 0;  // the outline has been shown
    // The demonstration zooms to 1.5 by default, past the 1.15 asked for here; demoRunning_ keeps
    // it from counting as the player's pinch.
    if (started && !demoRunning_ && z->IsPinch() && z->GetScale() >= zoomToLearn) pinched_ = true;
    bool found = false;
    for (int i = 0; i < 4; ++i) found = found || Progress::Get(Const::ItemKey(1, i)) != 0;

    const bool open = AnyPanelOpen(*m, GetEngine());
    const char* line = nullptr;
    // Progress is recorded in any order but taught in this one: with an item found before the
    // pinch, the stage goes from 1 straight to 3.
    stage_ = dragged_ < dragToLearn ? 0 : !pinched_ ? 1 : !found ? 2 : 3;
    if (stage_ == 0) line = kDragStep;
    else if (stage_ == 1) line = kPinchStep;
    else if (stage_ == 2) line = kTapStep;
    else {
        // Time under an open panel does not count, so the praise gets its full time on screen.
        // When it is over, the null line also hides the layer further down, in this last call of
        // Coach.
        praise_ += open ? 0 : dt;
        line = praise_ < praiseSeconds ? kDone : nullptr;
        if (!line) coaching_ = false;
    }
    engine::Object* t = tutorial.Get();
    if (!t || !started) return;
    const bool show = line && !open;
    if (t->ActiveSelf() != show) t->SetActive(show);
    if (auto* text = tip.Get(); text && line && text->text != line) text->SetText(line);
}

engine::Routine TutorialGuide::Demo() {
    demoRunning_ = true;
    co_await engine::WaitSeconds{0.3f};
    for (int phase = 0; phase < 3; ++phase) {
        for (float t = 0; t < demoStep; t += GetEngine().DeltaTime()) {
            float k = t / demoStep;
            float z = phase == 0 ? 1 + (demoZoom - 1) * k : phase == 1 ? demoZoom : demoZoom - (demoZoom - 1) * k;
            if (auto* p = zoom.Get()) p->SetTutoZoom(z);
            co_await engine::NextFrame{};
        }
    }
    // The loop ends before k reaches 1, so the last step stops just above normal zoom; this sets
    // exactly 1.
    if (auto* p = zoom.Get()) p->SetTutoZoom(1);
    demoRunning_ = false;
}
