#pragma once
// The audio service: what the engine's audio components (AudioSource,
// AudioListener) ask of a backend. The SDL backend plays through SDL2_mixer,
// the headless one records what was asked, for tests. The app or the test
// plugs one in with Engine::SetService; without one, sources stay silent but
// still keep their state.
//
// Volume scales of one-shots: the game hands over scales above 1 and below 0
// (its voices alternate in sign). Every backend plays a one-shot at the gain
// OneShotGain(scale) = min(|scale|, kMaxOneShotGain) times the source's
// volume: the sign is dropped (a phase-inverted copy of a short tap sounds
// the same) and loud scales are capped, so every voice is audible and none
// is louder than the clip itself.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"

namespace engine {

/// The loudest gain a one-shot is played at (the clip's own level).
inline constexpr float kMaxOneShotGain = 1.0f;
/// The gain a one-shot with volume scale `scale` is played at (see above).
inline float OneShotGain(float scale) {
    float g = std::fabs(scale);
    if (!(g <= kMaxOneShotGain)) g = kMaxOneShotGain;  // also catches NaN
    return g;
}

/// Names one source inside the backend; 0 is none.
using AudioSourceId = uint32_t;

class AudioSystem : public Service {
public:
    /// A new silent source; `name` is for logs and test records.
    virtual AudioSourceId CreateSource(std::string name) = 0;
    /// Silences the source and everything it plays, and forgets it.
    virtual void DestroySource(AudioSourceId id) = 0;

    /// Plays `clip` on the source from its beginning, replacing what the
    /// source played as its own clip (one-shots go on).
    virtual void Play(AudioSourceId id, const AudioClip& clip, bool loop, float volume) = 0;
    /// Stops the source's own clip and its one-shots.
    virtual void Stop(AudioSourceId id) = 0;
    /// Volume 0..1 of the source; applies at once to its own clip and its one-shots.
    virtual void SetVolume(AudioSourceId id, float volume) = 0;
    virtual void SetLoop(AudioSourceId id, bool loop) = 0;
    /// Plays `clip` once, overlapping whatever the source plays, at
    /// OneShotGain(scale) times the source's volume. One-shots of the same
    /// clip started on the same source in the same frame are merged into one
    /// voice (their gains added, capped at kMaxOneShotGain): identical sounds
    /// started together would only add up to clipping.
    virtual void PlayOneShot(AudioSourceId id, const AudioClip& clip, float scale) = 0;

    /// True while the source's own clip or one of its one-shots sounds.
    virtual bool IsPlaying(AudioSourceId id) const = 0;
    /// Seconds into the source's own clip (0 when it has none or stopped).
    virtual float PositionSeconds(AudioSourceId id) const = 0;

    /// The listener's master volume 0..1 (1 by default).
    virtual void SetListenerVolume(float volume) = 0;
};

}  // namespace engine
