#pragma once
// The first scene's controller: switches the debug log off (on again in a
// development run, which also opens the first twenty-five cases), then hands
// over to the title half a second later.
#include "engine/core/Component.h"

class SplashManager : public engine::Component {
public:
    /// The delayed hand-over: the title through the loading scene.
    void GoTitle();

protected:
    void Start() override;
};
