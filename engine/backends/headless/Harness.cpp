/*
 * Steps an engine on a headless platform, passing each tick its time step explicitly, so simulated
 * time does not depend on the wall clock. Touches are queued on the platform first and take effect
 * in the frame run after them. Draw lists are built only when the platform asks its frame source.
 */
#include "engine/backends/headless/Harness.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

Harness::Harness(Vec2 screen) : platform(screen), engine(platform) {
    platform.SetFrameSource([this] { return engine.UI().BuildDrawList(); });
}

void Harness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) tick.Run(platform.NextStepNs(), false);
}

int Harness::RunFrameOrJump(int maxFrames) {
    const int64_t step = JumpStepNs(tick.IdleNs(), HeadlessPlatform::kStepNs, maxFrames);
    tick.Run(step, false);
    return static_cast<int>(step / HeadlessPlatform::kStepNs);
}

void Harness::RunSeconds(double seconds) {
    // Counted in frames, so that a paused game clock (a full-screen ad is
    // up) cannot keep a test running forever.
    int64_t ns = static_cast<int64_t>(seconds * 1e9 + 0.5);
    // Rounds up to whole frames: 0.5 s is 500,000,000 ns, just under 30 steps of 16,666,667, so 30
    // frames run.
    RunFrames(static_cast<int>((ns + HeadlessPlatform::kStepNs - 1) / HeadlessPlatform::kStepNs));
}

Object* Harness::Find(std::string_view path) const { return const_cast<Engine&>(engine).UI().FindPath(path); }

Vec2 Harness::CenterOf(const Object& object) const {
    auto* rt = object.GetComponent<RectTransform>();
    // Without a RectTransform the centre is the default Vec2, so TapAt would still touch there.
    if (!rt) return {};
    Rect r = rt->LocalRect();
    return rt->ToScreen().Apply({r.x + r.w / 2, r.y + r.h / 2});
}

bool Harness::Tap(std::string_view path) {
    Object* o = Find(path);
    if (!o || !engine.UI().IsShown(o)) return false;
    TapAt(CenterOf(*o));
    return true;
}

void Harness::TapAt(Vec2 p) {
    platform.FingerDown(0, p);
    platform.FingerUp(0, p);
    RunFrames(1);
}

}  // namespace engine
