// One frame tick, as every driver of frames runs it: a picture is
// presented only when it changed, and the idle time says how long nothing
// can happen (which the desktop loop sleeps through and a headless run
// jumps over).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/core/FrameTick.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int64_t kFrame = HeadlessPlatform::kStepNs;

struct FrameTickTest : ::testing::Test {
    Harness h;
    FrameTick tick{h.engine};
    Text* label = nullptr;

    void SetUp() override {
        Object* canvas = h.engine.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        Object* o = h.engine.CreateObject("Label", canvas);
        o->AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {300, 80});
        label = &o->AddComponent<Text>();
        label->text = "証拠品";
    }
};

TEST_F(FrameTickTest, PresentsTheFirstFrameAndThenOnlyWhatChanged) {
    EXPECT_TRUE(tick.Run(kFrame));
    EXPECT_FALSE(tick.Run(kFrame));
    EXPECT_FALSE(tick.Run(kFrame, false)) << "nothing is built, so nothing to present";

    // Each of these alone changes the pixels.
    const std::vector<std::function<void(Text&)>> changes = {
        [](Text& t) { t.text = "容疑者"; },
        [](Text& t) { t.bold = true; },
        [](Text& t) { t.wrap = false; },
        [](Text& t) { t.lineSpacing = 2; },
        [](Text& t) { t.hAlign = HAlign::Right; },
        [](Text& t) { t.color = Color{1, 0, 0, 1}; },
        [](Text& t) { t.GetObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {4, 0}, {300, 80}); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i](*label);
        EXPECT_TRUE(tick.Run(kFrame)) << "change " << i;
        EXPECT_FALSE(tick.Run(kFrame)) << "change " << i << ", shown once";
    }
    EXPECT_EQ(tick.Frame().commands.back().text, "容疑者");
}

TEST_F(FrameTickTest, IdleTimeIsWhatLiesBeforeTheNextDeadline) {
    tick.Run(kFrame);
    EXPECT_EQ(tick.IdleNs(), INT64_MAX) << "nothing due: wait for an event";
    h.engine.CallAfter(0.5f, [] {});
    tick.Run(kFrame);
    EXPECT_EQ(tick.IdleNs(), 500'000'000 - kFrame);
    h.engine.Queue().Post([] {});
    EXPECT_EQ(tick.IdleNs(), 0) << "posted work wants the next frame";
}

TEST(FrameJump, StepsInWholeFramesWithoutPassingTheDeadline) {
    struct Case {
        int64_t idle, maxFrames, frames;
    } cases[] = {
        {0, 30, 1},                  // busy: one frame
        {kFrame / 2, 30, 1},         // due within the frame
        {kFrame * 5 / 2, 30, 2},     // two whole frames fit
        {kFrame * 100, 30, 30},      // capped
        {INT64_MAX, 30, 30},         // nothing due at all
        {INT64_MAX, 0, 1},           // never less than a frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(JumpStepNs(c.idle, kFrame, c.maxFrames), c.frames * kFrame) << c.idle << " " << c.maxFrames;
}

TEST(FrameJump, AJumpLandsOnTheFrameADelayedCallIsDueIn) {
    Harness h;
    h.RunFrames(1);
    int64_t firedAt = -1;
    h.engine.CallAfter(0.5f, [&] { firedAt = h.engine.TimeNs(); });
    const int64_t start = h.engine.TimeNs();
    int steps = 0, frames = 0;
    while (firedAt < 0 && steps++ < 100) frames += h.RunFrameOrJump(600);
    EXPECT_EQ(firedAt, start + 30 * kFrame) << "the frame a player's clock fires it in";
    EXPECT_EQ(frames, 30);
    EXPECT_LE(steps, 2) << "a jump, not frame by frame";
}

}  // namespace
