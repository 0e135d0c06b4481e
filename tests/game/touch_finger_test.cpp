// The pointing finger's nudge, frame by frame on the headless clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/core/Object.h"
#include "touch/Finger.h"
#include "ui/Builder.h"

using engine::Object;

namespace {

// The headless clock's step. A cycle can begin only on a frame, so this is also the tolerance for
// a measured period.
constexpr double kFrame = 1.0 / 60;

class FingerTest : public ::testing::Test {
protected:
    engine::Harness h;

    void SetUp() override {
        h.engine.RegisterScene("Fingers", [](engine::Engine& e) {
            Object* canvas = ui::MakeCanvas(e, "Canvas");
            Object* a = ui::MakeNode(canvas, "A");
            // y and z are not zero, so a finger that reset them while moving x would be noticed.
            a->localPosition = {120, 40, 3};
            a->AddComponent<Finger>();
            Object* b = ui::MakeNode(canvas, "B");
            b->localPosition = {-40, 0, 0};
            b->AddComponent<Finger>();
            b->SetActive(false);  // shown later, so its cycles run out of step with A's
        });
        h.engine.LoadSceneNow("Fingers");
    }
    Object* A() { return h.Find("Canvas/A"); }
    Object* B() { return h.Find("Canvas/B"); }

    /// Runs `frames` frames and returns the game times (s) at which a cycle
    /// of `o` begins: x leaves its rest position `rest`.
    std::vector<double> CycleStarts(Object* o, float rest, int frames, float& lowest, float& highest) {
        std::vector<double> starts;
        // Taken from the position before the first frame, so a call made in mid-cycle does not
        // count that cycle as a start. The lowest and highest values include this position too.
        bool atRest = std::fabs(o->localPosition.x - rest) < 1e-4f;
        lowest = highest = o->localPosition.x;
        for (int i = 0; i < frames; ++i) {
            h.RunFrames(1);
            float x = o->localPosition.x;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
            bool rest_now = std::fabs(x - rest) < 1e-4f;
            // Only the step from rest to away is recorded, once per cycle, with the time of the
            // frame that made it.
            if (atRest && !rest_now) starts.push_back(h.engine.Time());
            atRest = rest_now;
        }
        return starts;
    }
};

TEST_F(FingerTest, AFingerAt120NudgesTo130AndBackEveryFourTenthsOfASecond) {
    float lowest, highest;
    std::vector<double> starts = CycleStarts(A(), 120, 200, lowest, highest);
    EXPECT_FLOAT_EQ(lowest, 120);
    EXPECT_NEAR(highest, 130, 1e-4);
    // 200 frames are 3.33 s. Even if each cycle took 0.4 s and one frame more, about 8 would
    // begin, so 7 leaves some room.
    ASSERT_GE(starts.size(), 7u);
    for (size_t i = 1; i < starts.size(); ++i) {
        double period = starts[i] - starts[i - 1];
        EXPECT_GE(period, 0.4 - 1e-6) << "cycle " << i;
        EXPECT_LE(period, 0.4 + kFrame + 1e-6) << "cycle " << i;
    }
    // Only x moves.
    EXPECT_EQ(A()->localPosition.y, 40);
    EXPECT_EQ(A()->localPosition.z, 3);
}

TEST_F(FingerTest, TwoFingersNudgeIndependentlyEachAboutItsOwnRest) {
    // A runs alone for 7 frames, about 0.12 s of its 0.4 s cycle, which puts B behind it by that
    // much.
    h.RunFrames(7);
    B()->SetActive(true);
    std::vector<float> xa, xb;
    for (int i = 0; i < 60; ++i) {
        h.RunFrames(1);
        xa.push_back(A()->localPosition.x);
        xb.push_back(B()->localPosition.x);
    }
    auto [aMin, aMax] = std::minmax_element(xa.begin(), xa.end());
    auto [bMin, bMax] = std::minmax_element(xb.begin(), xb.end());
    EXPECT_FLOAT_EQ(*aMin, 120);
    EXPECT_NEAR(*aMax, 130, 1e-4);
    EXPECT_FLOAT_EQ(*bMin, -40);
    EXPECT_NEAR(*bMax, -30, 1e-4);
    // Out of step: A is at rest in frames where B is not, and the other way.
    int apart = 0;
    // Counts the frames in which exactly one of the two is at its rest. Fingers moving in step
    // would give 0.
    for (size_t i = 0; i < xa.size(); ++i)
        if ((xa[i] == 120) != (xb[i] == -40)) ++apart;
    EXPECT_GT(apart, 0);
}

TEST_F(FingerTest, TheRestIsReadOnceAtStartSoAMovedFingerStillReturnsThere) {
    h.RunFrames(30);
    A()->localPosition.x = 300;
    float lowest, highest;
    CycleStarts(A(), 120, 60, lowest, highest);
    // The 300 set by hand is the first value sampled, so it is the highest allowed. Reaching 120
    // shows that the finger went back to the rest read at the start and did not take 300 as a new
    // one.
    EXPECT_FLOAT_EQ(lowest, 120);
    EXPECT_LE(highest, 300);
    h.RunFrames(30);
    float x = A()->localPosition.x;
    EXPECT_TRUE(x >= 120 - 1e-4f && x <= 130 + 1e-4f) << x;
}

TEST_F(FingerTest, HidingMidCycleLeavesTheFingerAtRestAndShowingResumesTheCycles) {
    // 7 frames are about 0.12 s, well inside a cycle of 0.4 s.
    h.RunFrames(7);  // part way to 130
    ASSERT_GT(A()->localPosition.x, 120);
    A()->SetActive(false);
    // No frame runs between hiding and this check, so the return to rest must happen within
    // SetActive itself.
    EXPECT_FLOAT_EQ(A()->localPosition.x, 120);
    h.RunFrames(40);
    EXPECT_FLOAT_EQ(A()->localPosition.x, 120);  // nothing moves it while hidden
    A()->SetActive(true);
    float lowest, highest;
    std::vector<double> starts = CycleStarts(A(), 120, 60, lowest, highest);
    EXPECT_FLOAT_EQ(lowest, 120);
    EXPECT_NEAR(highest, 130, 1e-4);
    // 60 frames are 1 s, enough for two cycles of at most about 0.42 s to begin after the finger
    // is shown again.
    EXPECT_GE(starts.size(), 2u);
}

}  // namespace
