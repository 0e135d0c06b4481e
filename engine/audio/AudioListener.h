#pragma once
// AudioListener: marks where the player listens. One enabled listener is
// expected in the loaded scenes; its volume is the master volume of the
// audio service.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    /// Master volume 0..1, default 1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

protected:
    void OnEnable() override;

private:
    float volume_ = 1.0f;
};

}  // namespace engine
