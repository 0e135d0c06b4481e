/*
 * Turns gathered wheel notches into finger events, one step per Frame: lift, wait, touch down or
 * spread. Place and Lift work out both positions from the same centre and distance, so the touches
 * lift where they last were.
 */
#include "engine/backends/common/WheelPinch.h"

#include <algorithm>
#include <cmath>

namespace engine {

void WheelPinch::Place(Input& input, bool down) {
    const Vec2 half{distance_ / 2, 0};
    if (down) {
        input.FingerDown(kFingerA, centre_ - half);
        input.FingerDown(kFingerB, centre_ + half);
    } else {
        input.FingerMove(kFingerA, centre_ - half);
        input.FingerMove(kFingerB, centre_ + half);
    }
}

void WheelPinch::Lift(Input& input) {
    if (!down_) return;
    const Vec2 half{distance_ / 2, 0};
    input.FingerUp(kFingerA, centre_ - half);
    input.FingerUp(kFingerB, centre_ + half);
    down_ = false;
}

void WheelPinch::Reset() {
    down_ = false;
    notches_ = 0;
}

void WheelPinch::Frame(Input& input, Vec2 cursor, bool ctrlHeld, bool mouseDown, float dt, bool pinchable) {
    if (!ctrlHeld || mouseDown) {
        Lift(input);
        notches_ = 0;
        return;
    }
    // Opposite notches that cancel out within a frame also count as idle.
    if (notches_ == 0) {
        idle_ += dt;
        if (idle_ >= kIdleLift) Lift(input);
        return;
    }
    idle_ = 0;
    // Dropped rather than kept, or they would start a pinch once the cursor reached something
    // pinchable.
    if (!down_ && !pinchable) {
        notches_ = 0;
        return;
    }
    if (!down_) {
        // Down this frame, spread from the next: a pinch takes its starting
        // distance in the frame its two touches arrive.
        distance_ = kStartDistance;
        centre_ = cursor;
        Place(input, true);
        down_ = true;
        // Touching down uses up one notch, towards zero: of 3, 2 remain and spread the touches
        // next frame to 200 * 1.08^2, about 233 pixels.
        notches_ += notches_ > 0 ? -1 : 1;
        return;
    }
    distance_ = std::clamp(distance_ * std::pow(kNotchFactor, float(notches_)), 20.f, 8000.f);
    notches_ = 0;
    Place(input, false);
}

}  // namespace engine
