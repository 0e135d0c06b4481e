#pragma once
// The desktop's stand-in for a two-finger pinch: Ctrl with the mouse wheel.
//
// The first notch puts two touches down level about the cursor,
// kStartDistance apart; each further notch spreads (wheel up) or closes
// (down) them by kNotchFactor, about the point where they came down. They
// lift where they are (so the pinch ends at the zoom the wheel left) when
// Ctrl is let go, when the mouse button goes down, or after kIdleLift
// seconds without a notch, so that a click soon after a zoom acts on the
// picture. They arrive as ordinary touches: the game's pinch code runs
// exactly as on a touch screen.
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class WheelPinch {
public:
    static constexpr int kFingerA = 1 << 20, kFingerB = kFingerA + 1;  // apart from mouse and touch ids
    static constexpr float kStartDistance = 200;  // screen pixels
    static constexpr float kNotchFactor = 1.08f;  // spread per notch
    static constexpr float kIdleLift = 0.25f;     // s without a notch before the touches lift

    /// Wheel notches turned with Ctrl held (+ away from the player).
    void AddNotches(int notches) { notches_ += notches; }
    /// Once per frame, after the frame's events: puts the touches down,
    /// spreads them or lifts them. `cursor` is in screen pixels, `dt` the
    /// time since the last call. With `pinchable` false (nothing under the
    /// cursor to zoom) the wheel puts no touches down: they would press and
    /// click whatever controls lie there.
    void Frame(Input& input, Vec2 cursor, bool ctrlHeld, bool mouseDown, float dt, bool pinchable = true);
    /// Forgets the touches without lifting them (the input lifted every finger).
    void Reset();
    bool Down() const { return down_; }
    /// Notches are waiting for the next Frame (only then is `pinchable` read).
    bool Turned() const { return notches_ != 0; }

private:
    void Place(Input& input, bool down);
    void Lift(Input& input);

    bool down_ = false;
    int notches_ = 0;       // not yet applied
    float distance_ = 0;    // screen pixels between the touches
    Vec2 centre_{};         // where they came down
    float idle_ = 0;        // s since the last notch
};

}  // namespace engine
