#pragma once
// The browser's frame loop. The page calls us once per display refresh
// (requestAnimationFrame) while something moves; a call runs a frame only
// when one is needed: input arrived, something on screen moves, or a timer
// of the game comes due. When nothing is due the loop pauses itself and the
// page asks for no frames at all, until input, posted work (WakeUp) or a
// setTimeout at the next due time wakes it, so an idle title costs next to
// nothing (music plays on without frames). A frame presents only when its
// picture changed.
#include <functional>

namespace engine {

class Engine;
class WebPlatform;

/// Starts the loop and returns; the browser drives it from then on. Both
/// `engine` and `platform` must live for the rest of the page (they are
/// never destroyed: a page ends by being closed). `onFirstFrame` runs once,
/// after the first frame is on screen.
void RunBrowserLoop(Engine& engine, WebPlatform& platform, std::function<void()> onFirstFrame = {});

}  // namespace engine
