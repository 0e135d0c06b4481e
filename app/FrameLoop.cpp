#include "FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"

namespace {

// A cheap fingerprint of what a draw list shows, to skip presenting
// identical frames.
uint64_t Fingerprint(const engine::DrawList& list) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto mixf = [&](float f) {
        uint32_t bits;
        static_assert(sizeof bits == sizeof f);
        std::memcpy(&bits, &f, sizeof f);
        mix(bits);
    };
    mixf(list.screen.x);
    mixf(list.screen.y);
    for (const auto& c : list.commands) {
        mix(static_cast<uint64_t>(c.kind));
        for (float f : {c.toScreen.a, c.toScreen.b, c.toScreen.c, c.toScreen.d, c.toScreen.tx, c.toScreen.ty,
                        c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.color.r, c.color.g, c.color.b, c.color.a,
                        c.clip.x, c.clip.y, c.clip.w, c.clip.h, c.fontSize})
            mixf(f);
        mix(std::hash<std::string>{}(c.text));
        // Everything else a command's pixels depend on.
        mix(static_cast<uint64_t>(c.clipped) | static_cast<uint64_t>(c.preserveAspect) << 1 |
            static_cast<uint64_t>(c.wrap) << 2 | static_cast<uint64_t>(c.bold) << 3 |
            static_cast<uint64_t>(c.hAlign) << 8 | static_cast<uint64_t>(c.vAlign) << 16);
        mixf(c.cornerRadius);
        mixf(c.lineSpacing);
        mix(reinterpret_cast<uintptr_t>(c.sprite.file.get()));
    }
    return h;
}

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
    uint64_t shown = 0;
    bool first = true;
    const auto start = std::chrono::steady_clock::now();
    auto realSeconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    for (int frames = 0; platform.Running(); ++frames) {
        if (quitAfterFrames > 0 && frames >= quitAfterFrames) break;
        if (quitAfterSeconds > 0 && realSeconds() >= quitAfterSeconds) break;
        bool busy = false;
        int64_t deadline = engine.NextDeadlineNs(busy);
        if (!busy && !first) {
            // The deadline is in game time; the wait is real time.
            int64_t wait = deadline == INT64_MAX ? INT64_MAX
                                                 : SaturatingNs(static_cast<double>(deadline - engine.TimeNs()) / speed);
            if (quitAfterSeconds > 0)
                wait = std::min<int64_t>(wait, SaturatingNs((quitAfterSeconds - realSeconds()) * 1e9 + 1e6));
            platform.WaitForEvents(wait);
        }
        const auto frameStart = std::chrono::steady_clock::now();
        platform.PumpEvents(engine);
        engine.Step(static_cast<int64_t>(platform.NextStepNs() * speed));
        engine::DrawList list = engine.UI().BuildDrawList();
        uint64_t print = Fingerprint(list);
        const bool exposed = platform.TakeExposed();  // uncovered: what was over it is still on screen
        if (first || print != shown || exposed) {
            platform.Present(list);  // waits for the display's refresh (vsync)
            shown = print;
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
