#pragma once
// Tweens: an object's local x position or its rotation about an axis, moved
// to a target over a time with the tweening library's default easing
// (linear), then an optional completion callback. A tween whose object is
// destroyed is dropped without its callback.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

using TweenId = uint64_t;

class Tweens {
public:
    explicit Tweens(Engine& engine) : engine_(engine) {}

    /// Moves the object's localPosition.x from where it is now to `toX`.
    TweenId MoveLocalX(ObjectId object, float toX, float seconds, std::function<void()> onComplete = {});
    /// Turns the object by `degrees` about `axis` (x, y or z unit axis),
    /// adding to its local Euler angles.
    TweenId RotateAround(ObjectId object, Vec3 axis, float degrees, float seconds,
                         std::function<void()> onComplete = {});
    void Cancel(TweenId id);
    bool IsRunning(TweenId id) const;
    size_t Count() const { return tweens_.size(); }

    /// Advances every tween by dt seconds (called by the frame loop).
    void Step(float dt);

private:
    struct Entry {
        TweenId id;
        ObjectId object;
        enum class Kind { MoveX, Rotate } kind;
        Vec3 axis;
        float from, to;
        float duration, elapsed = 0;
        float applied = 0;  // Rotate: degrees added so far
        std::function<void()> onComplete;
    };
    Engine& engine_;
    std::vector<Entry> tweens_;
    TweenId next_ = 1;
};

}  // namespace engine
