#pragma once
// Development runs only: two small buttons at the top right that ask the
// game manager for a test interstitial and a rewarded video (a hint), so
// both can be seen, and the reward earned or refused, in a real window.
#include "engine/core/Service.h"

class AdDevPanel : public engine::Service {
public:
    /// Puts up the kept panel on the first frame (main thread), from the
    /// template templates::kDevAdButtons.
    void Tick(engine::Engine& engine, float realDt) override;

private:
    bool asked_ = false;
};
