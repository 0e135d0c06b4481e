#pragma once
// SoundControl: plays the game's short sound effects and owns the player's
// sound switch. One per scene: the first caller of Instance() creates the
// scene object "SoundControl" with the player and one shared audio source
// through which every effect plays. It is not kept across scene changes, so
// each scene starts with a fresh registry (all voices free).
//
// Each effect has ten voices with volume scales 2.0, −1.59, 1.27, … (a
// geometric series adding up to 1). A voice is held for a tenth of its
// clip's length; repeats beyond the ten voices are dropped.
//
// The sound switch is the integer under "SOUND_CONFIG": 0 or absent means on.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "audio/AudioClipInfo.h"
#include "audio/SEData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SoundControl : public engine::Component {
public:
    static constexpr const char* kTypeName = "SoundControl";

    /// The player of the current scene, created on first use (the scene
    /// object "SoundControl" with the player and its audio source). Owned by
    /// the scene; do not keep the pointer across frames. Null only when no
    /// engine runs on this thread.
    static SoundControl* Instance();

    /// Plays effect `seName` on the next free voice. False only when sound
    /// is switched off; true also when every voice was busy and nothing
    /// sounded, or the effect or its clip is unknown.
    bool playSE(std::string_view seName, bool isLoop = false);
    /// A routine for the caller to run: waits `delay` seconds of game time,
    /// then plays `seName` once.
    engine::Routine playDelayedSE(std::string seName, float delay);
    /// Silences every effect that sounds; busy voices stay busy.
    void StopSE();
    /// True when the shared source plays and its position is exactly 0.
    bool isPlaying();
    /// Reads "SOUND_CONFIG" (default 0) on every call: true when it is 0.
    bool isSoundEnabled();
    /// Writes 0 under "SOUND_CONFIG" and asks the music for "bgm_main".
    void enableSoundConfig();
    /// Writes 1 under "SOUND_CONFIG" and stops the music at once.
    void disableSoundConfig();
    /// The clip named exactly `seName` in the SEData list (loaded on first
    /// use), or an empty clip.
    engine::AudioClip getAudioClip(std::string_view seName);

    /// The per-frame step (run by Update with the frame's time step): counts
    /// `dt` seconds off every busy voice of every effect and frees those whose
    /// time is up.
    void StepVoices(float dt);

    /// The registry, by effect name (for tests and the bench).
    const std::map<std::string, AudioClipInfo, std::less<>>& AudioClips() const { return audioClips; }
    /// The shared source on the player's object, or nullptr.
    static engine::AudioSource* Source() { return audioSource.Get(); }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    /// Registers the game's five effects with ten voices each.
    void BuildRegistry();

    std::optional<SEData> _SEData;  // empty until the first clip lookup
    std::map<std::string, AudioClipInfo, std::less<>> audioClips;

    static inline engine::Ref<SoundControl> mInstance;
    static inline engine::ObjectRef soundPlayerObj;
    static inline engine::Ref<engine::AudioSource> audioSource;
};
