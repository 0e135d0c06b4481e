/*
 * Plays clips through the audio service under a source id that is created when first needed and
 * kept until OnDestroy. Volume and loop are also stored here, so they can be set before the id
 * exists; EnsureId passes them on when it creates the source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

AudioSystem* AudioSource::Service() const { return GetEngine().GetService<AudioSystem>(); }

// Returns 0 while there is no audio service; the next call then tries again.
AudioSourceId AudioSource::EnsureId() {
    if (id_ == 0)
        if (AudioSystem* s = Service()) {
            // Name it by its object and its place among the object's sources.
            int place = 0;
            // Counts the sources ahead of this one, so an object's second source gets a name
            // ending in "#1".
            for (const auto& c : GetObject().Components()) {
                if (c.get() == this) break;
                if (dynamic_cast<AudioSource*>(c.get())) ++place;
            }
            id_ = s->CreateSource(GetObject().Path() + "#" + std::to_string(place));
            s->SetVolume(id_, volume_);
            s->SetLoop(id_, loop_);
        }
    return id_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (id_)
        if (AudioSystem* s = Service()) s->SetVolume(id_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (id_)
        if (AudioSystem* s = Service()) s->SetLoop(id_, loop_);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    if (AudioSourceId id = EnsureId()) Service()->Play(id, clip, loop_, volume_);
}

void AudioSource::Stop() {
    if (id_)
        if (AudioSystem* s = Service()) s->Stop(id_);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float scale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    if (AudioSourceId id = EnsureId()) Service()->PlayOneShot(id, oneShot, scale);
}

bool AudioSource::IsPlaying() const {
    if (!id_) return false;
    AudioSystem* s = Service();
    return s && s->IsPlaying(id_);
}

float AudioSource::Time() const {
    if (!id_) return 0;
    AudioSystem* s = Service();
    return s ? s->PositionSeconds(id_) : 0;
}

void AudioSource::OnEnable() {
    EnsureId();  // the backend knows every live source, played or not
    // The flag is not reset on disabling, so enabling the source again does not restart the sound.
    if (playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        Play();
    }
}

// Stops playback but keeps the id, so the same backend source serves after the next enabling.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (id_)
        if (AudioSystem* s = Service()) s->DestroySource(id_);
    // Zero means "no source", so later calls cannot reach the destroyed one.
    id_ = 0;
}

}  // namespace engine
