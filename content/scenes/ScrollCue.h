#pragma once
// A cue at the foot of the crime-scene picture's view that the picture goes
// on below what the first view shows ("▼ 絵は下に続きます"), bobbing gently
// until the player first drags the picture; then it is gone for the scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class ScrollView;
}  // namespace engine

class ScrollCue : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scroll;
    engine::ObjectRef cue;      // the pill shown at the view's foot
    float bobSeconds = 1.4f;    // one rise and fall
    float bobHeight = 8;        // canvas units

protected:
    void Update(float dt) override;

private:
    float t_ = 0;
};

/// Adds the cue under `view` (the picture's scroll view element, which owns
/// it) for `scroll`, shown at once; returns its component. The pill lets
/// taps through to the picture.
ScrollCue& AddScrollCue(engine::Object* view, engine::ScrollView& scroll);
