#include "engine/backends/web/BrowserLoop.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/backends/web/WebPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTick.h"

namespace engine {
namespace {

// clang-format off
EM_JS(void, jsSleep, (double ms), { Module.zvSleep(ms); });
// clang-format on

struct Loop {
    Engine& engine;
    WebPlatform& platform;
    std::function<void()> onFirstFrame;
    FrameTick tick{engine};
    bool first = true;
    double lastFrameMs = 0;  // when the last frame ran
    bool asleep = false;     // the main loop is paused until zv_wake
};

Loop* gLoop = nullptr;

void OneFrame() {
    Loop& loop = *gLoop;
    const double now = emscripten_get_now();
    if (!loop.first && !loop.platform.InputWaiting()) {
        // Read now, not at the end of the last frame: work posted since counts.
        const int64_t idle = loop.tick.IdleNs();
        const double idleMs = idle == INT64_MAX ? 1e300 : static_cast<double>(idle) / 1e6;
        // Half a refresh early: the frame that is due runs at the refresh
        // nearest its time rather than one late.
        if (idle > 0 && now - loop.lastFrameMs + 8 < idleMs) {
            // Nothing to do until then: no animation frames at all (each
            // one costs the page and the compositor), until input, posted
            // work or the due time wakes the loop (platform.js).
            loop.platform.SetIdled();
            loop.asleep = true;
            emscripten_pause_main_loop();
            jsSleep(idle == INT64_MAX ? -1 : idleMs - (now - loop.lastFrameMs) - 8);
            return;
        }
    }
    loop.lastFrameMs = now;
    const bool changed = loop.tick.Run(loop.platform.NextStepNs());
    if (changed || loop.platform.TakeExposed() || loop.first) loop.platform.Present(loop.tick.Frame());
    if (std::exchange(loop.first, false) && loop.onFirstFrame) loop.onFirstFrame();
}

}  // namespace

/// Called by the page (platform.js) when the sleeping loop has work.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_wake() {
    if (!gLoop || !gLoop->asleep) return;
    gLoop->asleep = false;
    emscripten_resume_main_loop();
}

void RunBrowserLoop(Engine& engine, WebPlatform& platform, std::function<void()> onFirstFrame) {
    gLoop = new Loop{engine, platform, std::move(onFirstFrame)};  // lives as long as the page
    // 0: at the display's refresh (requestAnimationFrame); false: return to
    // the caller, whose objects must then outlive this call.
    emscripten_set_main_loop(OneFrame, 0, false);
}

}  // namespace engine
