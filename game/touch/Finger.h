#pragma once
// A pointing finger placed in a scene: while its object is shown it nudges
// 10 local units to the right and back, 0.2 s each way, with no pause
// between cycles (the tweening layer's default easing). Showing and hiding
// the object is its only control.
//
// Hiding the object cuts a cycle under way short: its tween is cancelled and
// the finger is put back at its rest position, so that it never comes back
// into view stuck off its rest; the next cycle starts in the first frame it
// is shown again.
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

class Finger : public engine::Component {
public:
    /// Starts one nudge cycle unless one is running. Called every frame by
    /// the component itself.
    void AnimePlay();

    /// The local x the finger rests at (read once, before its first frame).
    float RestX() const { return base_posi; }
    bool IsAnimating() const { return isAnime; }

protected:
    void Start() override;
    void Update(float) override { AnimePlay(); }
    void OnDisable() override;

private:
    static constexpr float kNudge = 10;        // local units to the right
    static constexpr float kHalfCycle = 0.2f;  // s each way

    float base_posi = 0;
    bool isAnime = false;
    engine::TweenId tween_ = 0;  // the half of the cycle under way
};
