#pragma once
// A full-screen fade cover. Show() fades it in quickly, Show2() slowly,
// Hide() fades it out in the current mode. From the moment a fade-in is
// asked for, the cover catches taps; a fade-out lets them through.
//
// Fades step on the frame clock: one step per frame at most (each step waits
// 0.01 s), 25 steps of 0.04 (quick) or 50 of 0.02 (slow), then the exact
// final opacity. A new fade stops the one under way: the latest request
// wins, from the opacity it resets to.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class CoverView : public engine::Component {
public:
    /// 1 quick, anything else slow. 0 when created, 1 from its start-up.
    int32_t type = 0;

    void Show();
    void Show2();
    void Hide();

protected:
    void Start() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine Fade(bool in);
    void StartFade(engine::Routine fade);
    void SetOpacity(float alpha);
    void SetCatchesTaps(bool on);
    engine::RoutineId fade_ = 0;  // the fade under way (or finished)
};
