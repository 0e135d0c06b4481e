#include "engine/core/FrameTick.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// A cheap fingerprint of what a draw list shows, to skip presenting
// identical frames.
uint64_t Fingerprint(const DrawList& list) {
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

}  // namespace

FrameTick::Outcome FrameTick::Run(int64_t stepNs, bool draw) {
    engine_.GetPlatform().PumpEvents(engine_);
    engine_.Step(stepNs);
    Outcome out;
    if (draw) {
        frame_ = engine_.UI().BuildDrawList();
        const uint64_t print = Fingerprint(frame_);
        out.present = !presented_ || print != shown_;
        shown_ = print;
        presented_ = true;
    }
    out.idleNs = IdleNs();
    return out;
}

int64_t FrameTick::IdleNs() const {
    bool busy = false;
    const int64_t due = engine_.NextDeadlineNs(busy);
    if (busy) return 0;
    if (due == INT64_MAX) return INT64_MAX;
    return std::max<int64_t>(0, due - engine_.TimeNs());
}

int64_t JumpStepNs(int64_t idleNs, int64_t frameNs, int64_t maxFrames) {
    const int64_t frames = idleNs == INT64_MAX ? maxFrames : idleNs / frameNs;
    return std::clamp<int64_t>(frames, 1, std::max<int64_t>(1, maxFrames)) * frameNs;
}

}  // namespace engine
