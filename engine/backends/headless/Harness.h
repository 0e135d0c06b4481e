#pragma once
// A headless engine for tests and tools: a HeadlessPlatform and an Engine
// that runs on it, with helpers to run frames and tap controls by path.
//
//     engine::Harness h;
//     h.engine.RegisterScene("Demo", BuildDemo);
//     h.engine.LoadSceneNow("Demo");
//     h.RunFrames(1);
//     h.Tap("Canvas/Panel/Ok");   // down and up on its centre, one frame
#include <string>
#include <string_view>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTick.h"

namespace engine {

class Harness {
public:
    explicit Harness(Vec2 screen = {720, 1280});

    HeadlessPlatform platform;
    Engine engine;
    FrameTick tick{engine};

    /// Runs `frames` frames (each: events, Step). What they show is drawn only
    /// when a test asks for it (LastFrame, Screenshot).
    void RunFrames(int frames);
    /// Runs as many frames as `seconds` of game time take (while the game
    /// clock runs, exactly that much game time passes).
    void RunSeconds(double seconds);
    /// One frame, or, when nothing can happen in the frames ahead, a single
    /// step over as many whole frames as lead up to the next deadline (at
    /// most `maxFrames`, also when nothing is due): a simulated wait costs
    /// a frame, not hundreds. Returns the frames' worth of time stepped.
    int RunFrameOrJump(int maxFrames);
    /// The object at a path from a root, or nullptr.
    Object* Find(std::string_view path) const;
    /// Presses and releases at the centre of the element at `path` in the
    /// next frame, then runs that frame. False (and no touch) when the
    /// element does not exist or is not shown; a touch caught by something
    /// on top of it is still made and returns true.
    bool Tap(std::string_view path);
    /// A tap at a screen point (pixels), run in the next frame.
    void TapAt(Vec2 screen);
    /// Screen centre of an element.
    Vec2 CenterOf(const Object& object) const;
};

}  // namespace engine
