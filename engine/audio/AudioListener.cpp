/*
 * Holds the master volume and hands it to the audio service on enabling and on changes made while
 * active.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // An inactive listener only stores the value; OnEnable sends it later.
    if (IsActiveAndEnabled())
        if (auto* s = GetEngine().GetService<AudioSystem>()) s->SetListenerVolume(volume_);
}

void AudioListener::OnEnable() {
    if (auto* s = GetEngine().GetService<AudioSystem>()) s->SetListenerVolume(volume_);
}

}  // namespace engine
