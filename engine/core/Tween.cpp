/*
 * Runs tweens as a list of entries that Step advances by elapsed time, writing the eased value
 * into the object's transform. Entries hold object ids, resolved anew in each step. Ids start at
 * 1, so the 0 returned for a missing object matches no tween.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <tweeny/tweeny.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
// The tweening library's own default easing (linear), sampled at progress p.
float Ease(float from, float to, float p) {
    auto tween = tweeny::from(from).to(to).during(1000);
    return tween.seek(std::clamp(p, 0.f, 1.f), true);
}
}  // namespace

TweenId Tweens::MoveLocalX(ObjectId object, float toX, float seconds, std::function<void()> onComplete) {
    Object* o = engine_.Resolve(object);
    if (!o) return 0;
    TweenId id = next_++;
    tweens_.push_back({id, object, Entry::Kind::MoveX, {}, o->localPosition.x, toX, seconds, 0, 0,
                       std::move(onComplete)});
    return id;
}

TweenId Tweens::RotateAround(ObjectId object, Vec3 axis, float degrees, float seconds,
                             std::function<void()> onComplete) {
    if (!engine_.Resolve(object)) return 0;
    TweenId id = next_++;
    tweens_.push_back({id, object, Entry::Kind::Rotate, axis, 0, degrees, seconds, 0, 0, std::move(onComplete)});
    return id;
}

// Leaves the object where the last step put it and drops the callback uncalled; an unknown id does
// nothing.
void Tweens::Cancel(TweenId id) {
    std::erase_if(tweens_, [id](const Entry& e) { return e.id == id; });
}

bool Tweens::IsRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const Entry& e) { return e.id == id; });
}

void Tweens::Step(float dt) {
    // Callbacks may start new tweens: they join after this step.
    std::vector<std::function<void()>> completed;
    // Survivors are put back into the emptied tweens_ in their old order.
    auto batch = std::move(tweens_);
    tweens_.clear();
    for (Entry& e : batch) {
        Object* o = engine_.Resolve(e.object);
        if (!o) continue;
        e.elapsed += dt;
        // A duration of zero or less finishes in the first step.
        float p = e.duration > 0 ? e.elapsed / e.duration : 1.f;
        float value = Ease(e.from, e.to, p);
        if (e.kind == Entry::Kind::MoveX) {
            o->localPosition.x = value;
        } else {
            // Only the change since the last step is added, so rotations from elsewhere are kept.
            // For 90 degrees over 1 second, steps of 0.25 give values 22.5, then 45, adding 22.5
            // each time.
            float delta = value - e.applied;
            e.applied = value;
            o->localEulerAngles = o->localEulerAngles + e.axis * delta;
        }
        if (p >= 1.f) {
            if (e.onComplete) completed.push_back(std::move(e.onComplete));
        } else {
            tweens_.push_back(std::move(e));
        }
    }
    // By now tweens_ is whole again and without the finished entries, so callbacks can add or
    // cancel tweens.
    for (auto& cb : completed) cb();
}

}  // namespace engine
