#pragma once
// AudioSource: a component that plays clips through the engine's audio
// service. It keeps its own settings (clip, volume, loop) and tells the
// service about every change; without a service it stays silent. What it
// plays is cut off when it is disabled or destroyed (with its object at a
// scene change, for instance).
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    /// The clip Play() starts; setting it does not start or stop anything.
    AudioClip clip;
    /// Start the clip when the component first becomes active (default on).
    bool playOnAwake = true;

    /// Volume 0..1 (values outside are clamped), default 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    /// Plays `clip` from its beginning (nothing when it is empty).
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Plays `oneShot` once over whatever sounds, at OneShotGain(scale) times
    /// the volume (see AudioSystem.h for how scales above 1 and below 0 sound).
    void PlayOneShot(const AudioClip& oneShot, float scale = 1.0f);
    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when stopped or without a clip.
    float Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioSystem* Service() const;
    AudioSourceId EnsureId();

    float volume_ = 1.0f;
    bool loop_ = false;
    bool playedOnAwake_ = false;
    AudioSourceId id_ = 0;
};

}  // namespace engine
