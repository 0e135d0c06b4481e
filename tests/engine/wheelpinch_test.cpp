// Ctrl + wheel as two touches on the desktop: where they come down, spread
// and lift, frame by frame on the input they feed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/common/WheelPinch.h"
#include "engine/core/Input.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;
using engine::WheelPinch;

// A quiet frame with Ctrl held over something that can be pinched, so a test names only what
// differs. Designated initialisers must follow the declaration order: notches before cursor, and
// so on.
struct Frame {
    int notches = 0;
    Vec2 cursor{300, 500};
    bool ctrl = true, mouse = false;
    float dt = 1 / 60.f;
    bool pinchable = true;
};

struct WheelPinchTest : ::testing::Test {
    Input input;
    WheelPinch pinch;
    // Notches go in before the pinch's own frame, so they act in the frame they arrive in.
    void Run(Frame f) {
        input.BeginFrame();
        pinch.AddNotches(f.notches);
        pinch.Frame(input, f.cursor, f.ctrl, f.mouse, f.dt, f.pinchable);
    }
    float Distance() { return (input.GetTouch(0).position - input.GetTouch(1).position).Length(); }
};

TEST_F(WheelPinchTest, EveryWayOfLettingGoLiftsTheTouchesWhereTheWheelLeftThem) {
    struct Case {
        const char* name;
        Frame release;
    } cases[] = {
        {"Ctrl let go", {.ctrl = false}},
        {"a click", {.mouse = true}},
        {"a pause in the wheel", {.dt = WheelPinch::kIdleLift}},
    };
    // The cases share one input and one pinch, so each must end with no touches left or the next
    // could not see Began.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run({.notches = 1});  // down, 200 px apart about the cursor
        ASSERT_EQ(input.TouchCount(), 2);
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
        EXPECT_FLOAT_EQ((input.GetTouch(0).position + input.GetTouch(1).position).x / 2, 300);
        Run({.notches = 2});
        // The first notch only puts the touches down at kStartDistance; the two after it spread
        // them, so three notches in all give a power of 2.
        const float spread = WheelPinch::kStartDistance * std::pow(WheelPinch::kNotchFactor, 2.f);
        EXPECT_NEAR(Distance(), spread, 1e-3);
        Run({.dt = WheelPinch::kIdleLift / 2});  // held
        EXPECT_TRUE(pinch.Down());
        // The frame of the lift still counts both touches, as Ended; they are gone one frame
        // later.
        Run(c.release);
        ASSERT_EQ(input.TouchCount(), 2);
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
        EXPECT_NEAR(Distance(), spread, 1e-3) << "lifted apart, not at the cursor";
        EXPECT_FALSE(pinch.Down());
        Run({.ctrl = false});
        EXPECT_EQ(input.TouchCount(), 0);
    }
}

TEST_F(WheelPinchTest, TheTouchesStayAboutWhereTheyCameDownAsThePointerMoves) {
    Run({.notches = 1, .cursor = {300, 500}});
    // One notch back divides the distance by the factor, and the move by 120 and 110 px must leave
    // the midpoint alone.
    Run({.notches = -1, .cursor = {420, 610}});
    const Vec2 mid = (input.GetTouch(0).position + input.GetTouch(1).position) / 2;
    EXPECT_FLOAT_EQ(mid.x, 300);
    EXPECT_FLOAT_EQ(mid.y, 500);
    EXPECT_NEAR(Distance(), WheelPinch::kStartDistance / WheelPinch::kNotchFactor, 1e-3);
}

TEST_F(WheelPinchTest, OverNothingToZoomTheWheelPutsNoTouchesDown) {
    Run({.notches = 3, .pinchable = false});  // over a bar: they would press its buttons
    Run({.pinchable = false});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(pinch.Down());
    Run({.notches = 1});  // moved over the picture
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_NEAR(Distance(), WheelPinch::kStartDistance, 1e-3) << "the notches over the bar are gone";
}

}  // namespace
