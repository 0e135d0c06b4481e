#include "FrameLoop.h"

#include <cstdint>
#include <cstring>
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
        mix(reinterpret_cast<uintptr_t>(c.sprite.file.get()));
    }
    return h;
}

}  // namespace

int RunFrameLoop(engine::Engine& engine, engine::SdlPlatform& platform, int quitAfterFrames) {
    uint64_t shown = 0;
    bool first = true;
    for (int frames = 0; platform.Running(); ++frames) {
        if (quitAfterFrames > 0 && frames >= quitAfterFrames) break;
        bool busy = false;
        int64_t deadline = engine.NextDeadlineNs(busy);
        if (!busy && !first) {
            int64_t wait = deadline == INT64_MAX ? INT64_MAX : deadline - engine.TimeNs();
            platform.WaitForEvents(wait);
        }
        platform.PumpEvents(engine);
        engine.Step(platform.NextStepNs());
        engine::DrawList list = engine.UI().BuildDrawList();
        uint64_t print = Fingerprint(list);
        if (first || print != shown) {
            platform.Present(list);
            shown = print;
            first = false;
        }
    }
    return 0;
}
