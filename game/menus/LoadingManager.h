#pragma once
// The loading scene's controller, between any two scenes: spins its icon for
// 1.5 s and then loads the scene the game manager names (the title when none
// is named yet).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class LoadingManager : public engine::Component {
public:
    engine::ObjectRef icon;  // the element that spins

    static constexpr float kSpinSeconds = 1.5f;
    static constexpr float kSpinDegrees = -1000.f;  // clockwise as the player sees it

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Animate();
};
