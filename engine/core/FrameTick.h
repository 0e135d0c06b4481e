#pragma once
// One frame of the game, for whatever drives the frames: the desktop loop
// (which sleeps between them), the browser's animation frame, a headless
// run whose clock jumps over idle stretches. Each driver keeps its own pace
// and clock; the tick holds what every one of them must agree on: the
// order within a frame, whether the picture changed, and how long nothing
// can happen.
//
//     engine::FrameTick tick(engine);
//     for (;;) {
//         if (tick.Run(stepNs)) platform.Present(tick.Frame());
//         wait up to tick.IdleNs() of game time, or until an event comes
//     }
#include <cstdint>

#include "engine/ui/DrawList.h"

namespace engine {

class Engine;

class FrameTick {
public:
    /// Ticks `engine` on its own platform. The engine outlives the tick.
    explicit FrameTick(Engine& engine) : engine_(engine) {}

    /// Runs one frame: the platform's events in, Engine::Step(stepNs)
    /// (posted work, input, Update, what is due, end of frame), then, with
    /// `draw`, the UI's draw list, compared with the last one presented.
    /// Returns whether to present Frame(): it differs from the last frame
    /// presented, or none was yet. Without `draw` no list is built (a
    /// headless run nobody looks at) and the answer is false.
    bool Run(int64_t stepNs, bool draw = true);
    /// Game time (ns) that may pass before the next frame is needed, read
    /// now (work posted from another thread since the last Run counts): 0
    /// when something wants the very next frame (a tween, a fade, posted
    /// work), INT64_MAX when nothing is due until an event comes. Asked for
    /// by whoever paces the frames, not worked out in every Run: it walks
    /// the timers, routines and services.
    int64_t IdleNs() const;

    /// The list built by the last drawing Run; the tick owns it until the
    /// next drawing Run replaces it.
    const DrawList& Frame() const { return frame_; }

private:
    Engine& engine_;
    DrawList frame_;          // the last frame built: what the screen shows
    bool presented_ = false;  // frame_ was built (and so presented)
};

/// The step for a clock that may jump, in whole frames of `frameNs`: as
/// far towards a deadline `idleNs` away as it goes without passing it, at
/// least one frame and at most `maxFrames` (also when nothing is due).
int64_t JumpStepNs(int64_t idleNs, int64_t frameNs, int64_t maxFrames);

}  // namespace engine
