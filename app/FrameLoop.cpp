#include "FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTick.h"

namespace {

// Milliseconds since this process started, from the kernel's own record.
double MsSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string f;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && fields >> f; ++i)
        if (i == 22) start = std::stoull(f);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (now.tv_sec + now.tv_nsec * 1e-9 - start / ticks) * 1000.0;
}

constexpr int64_t kFrameNs = 16'666'667;  // one frame at 60 Hz

// Nanoseconds as a count, saturated: a cast of a double beyond int64_t's
// range is undefined, and "wait for ever" is INT64_MAX anyway.
int64_t SaturatingNs(double ns) {
    if (!(ns > 0)) return 0;
    if (ns >= 9.2e18) return INT64_MAX;
    return static_cast<int64_t>(ns);
}

}  // namespace

int RunFrameLoop(engine::Engine& engine, engine::SdlPlatform& platform, int quitAfterFrames, bool reportFirstFrame,
                 double quitAfterSeconds, double speed) {
    engine::FrameTick tick(engine);
    bool first = true;
    const auto start = std::chrono::steady_clock::now();
    auto realSeconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    for (int frames = 0; platform.Running(); ++frames) {
        if (quitAfterFrames > 0 && frames >= quitAfterFrames) break;
        if (quitAfterSeconds > 0 && realSeconds() >= quitAfterSeconds) break;
        // Read now, not at the end of the last frame: work posted since counts.
        const int64_t idle = tick.IdleNs();
        if (idle > 0 && !first) {
            // The idle time is game time; the wait is real time.
            int64_t wait = idle == INT64_MAX ? INT64_MAX : SaturatingNs(static_cast<double>(idle) / speed);
            if (quitAfterSeconds > 0)
                wait = std::min<int64_t>(wait, SaturatingNs((quitAfterSeconds - realSeconds()) * 1e9 + 1e6));
            platform.WaitForEvents(wait);
        }
        const auto frameStart = std::chrono::steady_clock::now();
        const bool changed = tick.Run(static_cast<int64_t>(platform.NextStepNs() * speed));
        const bool exposed = platform.TakeExposed();  // uncovered: what was over it is still on screen
        if (changed || exposed) {
            platform.Present(tick.Frame());  // waits for the display's refresh (vsync)
            if (first && reportFirstFrame) {
                std::printf("first_frame_ms %.1f\n", MsSinceProcessStart());
                std::fflush(stdout);  // read through a pipe while the game runs on
            }
            first = false;
        }
        // Keep to the display's pace: vsync usually did already, but not
        // every driver waits (a virtual display, a skipped present), and a
        // loop that spins would both burn a core and race the game clock.
        int64_t spent = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now() - frameStart).count();
        if (spent < kFrameNs) platform.WaitForEvents(kFrameNs - spent);
    }
    return 0;
}
