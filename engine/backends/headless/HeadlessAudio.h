#pragma once
// The headless audio service, for tests: nothing is heard; every request is
// recorded (which clip on which source, at what volume or scale), and each
// source's state is kept as a real backend would have it: playing or not,
// its clip, volume, loop and position, advanced by each frame's step. A clip
// that does not loop stops after its length; a one-shot sounds for its length.
// Clips are held as a real backend holds its decoded ones (ClipKeeper): loaded
// when first asked for, let go after a while of silence, loaded again when
// asked for once more; each load is recorded.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipKeeper.h"

namespace engine {

class HeadlessAudio : public AudioSystem {
public:
    enum class Kind { Play, Stop, OneShot, Volume, Loop, Destroy };
    /// One request, in the order it came.
    struct Event {
        Kind kind;
        std::string source;  // the source's name (its object's path)
        std::string clip{};  // Play, OneShot: the clip's name
        float volume = 0;    // Play, Volume: the source's volume
        float scale = 0;     // OneShot: the scale asked for
        float gain = 0;      // OneShot: OneShotGain(scale)
        bool loop = false;   // Play, Loop
        uint64_t frame = 0;  // the frame (counted by Tick) it came in
    };
    /// A source as the backend holds it.
    struct SourceState {
        std::string name;
        std::string clip;        // own clip ("" when none)
        float clipLength = 0;    // seconds
        float volume = 1;
        bool loop = false;
        bool playing = false;    // own clip sounding
        float position = 0;      // seconds into the own clip
        std::vector<float> oneShotsLeft;  // seconds left of each sounding one-shot
        std::vector<std::string> oneShotFiles;  // the file of each of them, in the same order
        std::string file;                 // own clip's file ("" when none)
    };
    /// A clip loaded, for the first time or again after it was let go.
    struct Load {
        std::string clip;    // the clip's name
        uint64_t frame = 0;  // the frame it was asked for in, and sounded from
    };

    // ---- AudioSystem ----
    AudioSourceId CreateSource(std::string name) override;
    void DestroySource(AudioSourceId id) override;
    void Play(AudioSourceId id, const AudioClip& clip, bool loop, float volume) override;
    void Stop(AudioSourceId id) override;
    void SetVolume(AudioSourceId id, float volume) override;
    void SetLoop(AudioSourceId id, bool loop) override;
    void PlayOneShot(AudioSourceId id, const AudioClip& clip, float scale) override;
    bool IsPlaying(AudioSourceId id) const override;
    float PositionSeconds(AudioSourceId id) const override;
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
    void Tick(Engine& engine, float realDt) override;

    // ---- for tests ----
    /// Every request so far (volume changes included).
    const std::vector<Event>& Events() const { return events_; }
    /// The requests of one kind, in order.
    std::vector<Event> EventsOf(Kind kind) const;
    void ClearEvents() { events_.clear(); }
    /// The live source named `name`, or nullptr.
    const SourceState* FindSource(std::string_view name) const;
    const std::map<AudioSourceId, SourceState>& Sources() const { return sources_; }
    float ListenerVolume() const { return listenerVolume_; }
    /// Every clip load so far, in order.
    const std::vector<Load>& Loads() const { return loads_; }
    /// The names of the clips held now, sorted.
    std::vector<std::string> HeldClips() const;

private:
    SourceState* Get(AudioSourceId id);
    void Record(Event e);
    void Hold(const AudioClip& clip);

    ClipKeeper keeper_;
    std::map<std::string, std::string> held_;  // clip name by file, of what keeper_ holds
    std::vector<Load> loads_;
    int64_t nowNs_ = 0;  // the engine's clock at the last Tick

    std::map<AudioSourceId, SourceState> sources_;
    std::vector<Event> events_;
    AudioSourceId nextId_ = 1;
    float listenerVolume_ = 1;
    uint64_t frame_ = 0;
};

}  // namespace engine
