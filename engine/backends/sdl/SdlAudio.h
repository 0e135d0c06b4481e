#pragma once
// The SDL audio service: plays through SDL2_mixer. Every sound, music
// included, is a decoded chunk on a mixer channel of its own, so that two
// music tracks can cross-fade (SDL2_mixer's single music stream could not).
//
// Nothing is opened or decoded before the first frame is on screen: the
// device opens, from the second frame on, when something is to be heard,
// and closes again after a few seconds of silence, so that a game with its
// sound switched off never wakes for the sound server at all. Clips are
// decoded on a worker thread (in a build without threads, at the start of
// the next frame) the first time they are asked for; a source
// asked to play before its clip is ready (or before the device is open)
// starts (from the beginning) as soon as it is. A clip is let go once it
// has not sounded for a while (ClipKeeper); asked for again, it is loaded
// on the spot, as it is known to load, so that it still starts at once.
//
// Gains: a source's volume times the listener's volume, and for a one-shot
// also OneShotGain(scale) (the sign dropped, capped at 1). One-shots of one
// clip started on one source within one frame share a single channel with
// their gains added and capped, so that a burst of identical taps cannot
// add up to clipping. If no audio device can be opened, everything stays
// silent but sources still report their state.
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipKeeper.h"

namespace engine {

class SdlAudio : public AudioSystem {
public:
    SdlAudio();
    ~SdlAudio() override;

    AudioSourceId CreateSource(std::string name) override;
    void DestroySource(AudioSourceId id) override;
    void Play(AudioSourceId id, const AudioClip& clip, bool loop, float volume) override;
    void Stop(AudioSourceId id) override;
    void SetVolume(AudioSourceId id, float volume) override;
    void SetLoop(AudioSourceId id, bool loop) override;
    void PlayOneShot(AudioSourceId id, const AudioClip& clip, float scale) override;
    bool IsPlaying(AudioSourceId id) const override;
    float PositionSeconds(AudioSourceId id) const override;
    void SetListenerVolume(float volume) override;
    void Tick(Engine& engine, float realDt) override;

    /// True once the device is open (false also when it could not be).
    bool DeviceOpen() const { return open_; }

private:
    struct OneShot {
        int channel = -1;                  // -1: waiting for its clip or the device
        std::shared_ptr<const std::string> file;
        float gain = 0;                    // OneShotGain(s) summed and capped
        uint64_t tick = 0;                 // the frame it was started in
        double endsAt = 0;                 // seconds (SDL clock) when it is over
        bool started = false;              // given a channel (or dropped for want of one)
    };
    struct Source {
        std::string name;
        AudioClip clip;
        bool loop = false;
        float volume = 1;
        bool playing = false;
        int channel = -1;      // own clip's channel, -1 when none (yet or any more)
        bool started = false;  // the own clip reached the mixer since the last Play
        double startedAt = 0;  // SDL clock seconds when the own clip started
        std::vector<OneShot> oneShots;
    };
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        bool done = false;  // decoding over (chunk null: it failed)
    };

    void OpenDevice();
    /// A chunk over the samples of a WAV already in the device's format,
    /// mapped from the file; null for any other file.
    Mix_Chunk* MapPcm(const std::string& file);
    /// The mapped or converted chunk of `file`, or null (logged).
    Mix_Chunk* Load(const std::string& file);
    /// Frees a chunk Load made, and its mapping if it has one.
    void FreeChunk(Mix_Chunk* chunk);
    /// Notes what sounds or waits to, and lets go of clips unheard for a while.
    void ReleaseUnheard();
    std::map<Mix_Chunk*, std::pair<void*, size_t>> mappings_;  // by chunk; guarded by mutex_
    /// The decoded chunk of `file`; null while decoding (which it starts).
    Mix_Chunk* Chunk(const std::shared_ptr<const std::string>& file);
    int TakeChannel();
    void FreeChannel(int& channel);
    void ApplyVolume(const Source& s);
    void StartPending(Source& s);
    bool Wanted() const;  // a sound waits for the device
    void CloseDevice();
    void DecodeLoop();
    /// Decodes (or maps) one clip and hands it over to the main thread.
    void Decode(std::string file);
    static double Now();

    std::map<AudioSourceId, Source> sources_;
    AudioSourceId nextId_ = 1;
    float listener_ = 1;
    bool open_ = false;
    bool failed_ = false;       // the device could not be opened: silent for the run
    double silentSince_ = -1;   // when the open device last fell silent; -1 while it sounds
    int deviceFormat_ = 0, deviceRate_ = 0, deviceChannels_ = 0;  // as first opened
    uint64_t ticks_ = 0;
    std::vector<int> freeChannels_;
    std::map<std::string, Decoded> decoded_;  // by file; main thread
    ClipKeeper keeper_;                       // which of decoded_ sounded lately
    std::set<std::string> loadedBefore_;      // files that loaded once: loaded again at once
    int64_t nowNs_ = 0;                       // the engine's clock at the last Tick

    // The decoding worker: files in, chunks out.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> toDecode_;
    std::vector<std::pair<std::string, Mix_Chunk*>> finished_;
    bool quit_ = false;
    std::thread worker_;
};

}  // namespace engine
