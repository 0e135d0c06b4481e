/*
 * Drives one engine frame and tells the caller whether the new picture differs from the stored
 * one. The engine's nearest deadline gives the idle time, which JumpStepNs can turn into a step of
 * whole frames.
 */
#include "engine/core/FrameTick.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

bool SameFrame(const DrawList& a, const DrawList& b) {
    return a.screen.x == b.screen.x && a.screen.y == b.screen.y && a.clearColor == b.clearColor &&
           a.commands == b.commands;
}

}  // namespace

bool FrameTick::Run(int64_t stepNs, bool draw) {
    engine_.GetPlatform().PumpEvents(engine_);
    engine_.Step(stepNs);
    if (!draw) return false;
    DrawList list = engine_.UI().BuildDrawList();
    const bool present = !presented_ || !SameFrame(list, frame_);
    frame_ = std::move(list);
    presented_ = true;
    return present;
}

int64_t FrameTick::IdleNs() const {
    bool busy = false;
    const int64_t due = engine_.NextDeadlineNs(busy);
    if (busy) return 0;
    if (due == INT64_MAX) return INT64_MAX;
    return std::max<int64_t>(0, due - engine_.TimeNs());
}

int64_t JumpStepNs(int64_t idleNs, int64_t frameNs, int64_t maxFrames) {
    // With 16 ns frames and maxFrames 10, 50 ns idle gives 3 frames, a step of 48; 10 ns gives 0,
    // which the clamp raises to one frame.
    const int64_t frames = idleNs == INT64_MAX ? maxFrames : idleNs / frameNs;
    return std::clamp<int64_t>(frames, 1, std::max<int64_t>(1, maxFrames)) * frameNs;
}

}  // namespace engine
