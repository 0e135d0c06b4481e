#pragma once
// The play loop: events, one engine frame, and a present only when the
// picture changed. With nothing due in the next frame it sleeps in the
// event wait until the next deadline (a delayed call, a timed routine) or
// until an event or posted work wakes it, so an idle screen costs nearly
// nothing.
namespace engine {
class Engine;
class SdlPlatform;
}

/// Runs until the window closes (or `quitAfterFrames` frames, if above 0).
/// With `reportFirstFrame`, prints "first_frame_ms N": from the process's
/// start to the first presented frame. `speed` (a testing option, above 0)
/// makes game time run that many times real time; the display's pace and
/// the idle waits stay in real time.
int RunFrameLoop(engine::Engine& engine, engine::SdlPlatform& platform, int quitAfterFrames,
                 bool reportFirstFrame = false, double quitAfterSeconds = 0, double speed = 1);
