#pragma once
// The first scene's controller: switches the debug log off (on again in a
// development run, which also opens the first twenty-five cases), then hands
// over to the title half a second later.
#include "engine/core/Component.h"

class SplashManager : public engine::Component {
public:
    /// The delayed hand-over: the title through the loading scene (or the
    /// case OpenCase() names).
    void GoTitle();

    /// Testing and measuring: a case number (1–40) opens that case straight
    /// after the splash instead of the title; 0, the default, the title.
    static int& OpenCase();

protected:
    void Start() override;
};
