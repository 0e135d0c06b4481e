#pragma once
// BgmManager: the background music. The first one created becomes the
// single instance and is kept across scene changes (it is placed in
// "SplashScene"); later copies destroy themselves. It owns two audio sources
// and changes tracks with a cross-fade on the game clock: the old track fades
// out on one source while the new one fades in on the other. The tracks are
// the clips under "Audio/BGM", by name. While sound is off, Play is ignored.
// With DebugMode on, a development overlay lists the tracks and plays and
// stops them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class DevGui;
}

class BgmManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "BgmManager";

    /// The single instance, looked up in the loaded scenes when none is
    /// recorded; nullptr (and the error "BgmManageris nothing") when there
    /// is none. Do not keep the pointer across frames.
    static BgmManager* Instance();

    /// Switches to track `bgmName` with a cross-fade; does nothing while
    /// sound is off, for an unknown name (logged) or for the current track.
    void Play(const std::string& bgmName);
    /// Fades the current track out over TimeToFade (it stays current),
    /// from where it is; a fade-out under way is stopped first.
    void Stop();
    /// Silences both sources at once and forgets the current one. Any fade
    /// under way ends with it (so none can start or stop a source later);
    /// the sources keep the volumes they had reached.
    void StopImmediately();

    bool DebugMode = true;       // draw the development overlay
    float TargetVolume = 1.0f;   // volume 0..1 at which a fade-in ends
    float TimeToFade = 2.0f;     // seconds of every fade-in and fade-out
    float CrossFadeRatio = 1.0f; // 1: both fades start together; 0: one after the other

    /// The source of the track asked for last; nullptr before the first play
    /// and after StopImmediately.
    engine::AudioSource* CurrentAudioSource() const { return current_.Get(); }
    /// The first of the two sources that is not current (the first one when
    /// none is current); nullptr when there is none.
    engine::AudioSource* SubAudioSource() const;
    /// The two sources, in creation order (empty on a copy that destroyed itself).
    std::vector<engine::AudioSource*> AudioSources() const;
    /// The tracks by name, in the order they were loaded.
    const std::vector<std::pair<std::string, engine::AudioClip>>& AudioClipDict() const { return clips_; }

    /// The overlay for one repaint (called by the DevGui layer while DebugMode is on).
    void DrawDebug(engine::DevGui& gui);

protected:
    void Awake() override;

private:
    // The fade routines; `serial` tells whether the handle still records
    // this run when it ends (a later Stop may have started another fade-out).
    engine::Routine fadeIn(engine::Ref<engine::AudioSource> bgm, float timeToFade, float fromVolume,
                           float toVolume, float delay, uint64_t serial);
    engine::Routine fadeOut(engine::Ref<engine::AudioSource> bgm, float timeToFade, float fromVolume,
                            float toVolume, uint64_t serial);
    void stopFadeIn();
    void stopFadeOut();
    const engine::AudioClip* FindClip(const std::string& name) const;

    std::vector<engine::Ref<engine::AudioSource>> sources_;
    std::vector<std::pair<std::string, engine::AudioClip>> clips_;  // load order
    engine::Ref<engine::AudioSource> current_;
    engine::RoutineId fadeInRoutine_ = 0;   // the fade-in started last, 0 when none
    engine::RoutineId fadeOutRoutine_ = 0;  // the fade-out started last, 0 when none
    uint64_t fadeSerial_ = 0;               // counts fade starts
    uint64_t fadeInSerial_ = 0, fadeOutSerial_ = 0;

    static inline engine::Ref<BgmManager> instance;
};
