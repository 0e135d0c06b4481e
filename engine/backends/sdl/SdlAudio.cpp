#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;       // mixer channels: two music tracks and plenty of effects
constexpr int kRate = 44100;        // the game's clips are written at this rate
// ~93 ms a buffer: the mixer then wakes about 40 times a second while music
// plays (a quarter of what 1024 frames cost), which an effect's start does
// not noticeably feel.
constexpr int kChunkFrames = 4096;
constexpr double kCloseAfterSilenceS = 3;  // a silent device is closed after this long

int MixVolume(float gain) { return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

}  // namespace

SdlAudio::SdlAudio() {
#ifndef ZV_NO_THREADS
    worker_ = std::thread([this] { DecodeLoop(); });
#endif
}

SdlAudio::~SdlAudio() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (open_) Mix_HaltChannel(-1);
    for (auto& [file, d] : decoded_)
        if (d.chunk) FreeChunk(d.chunk);
    for (auto& [file, chunk] : finished_)
        if (chunk) FreeChunk(chunk);
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::FreeChunk(Mix_Chunk* chunk) {
    // A mapped clip's chunk does not own its samples: the mapping goes after it.
    Mix_FreeChunk(chunk);
    std::lock_guard lock(mutex_);
    if (auto it = mappings_.find(chunk); it != mappings_.end()) {
        munmap(it->second.first, it->second.second);
        mappings_.erase(it);
    }
}

Mix_Chunk* SdlAudio::MapPcm(const std::string& file) {
    int fd = open(file.c_str(), O_RDONLY);
    if (fd < 0) return nullptr;
    struct stat st{};
    if (fstat(fd, &st) != 0 || st.st_size < 44) {
        close(fd);
        return nullptr;
    }
    size_t size = static_cast<size_t>(st.st_size);
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (map == MAP_FAILED) return nullptr;
    const auto* b = static_cast<const uint8_t*>(map);
    auto le16 = [](const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); };
    auto le32 = [le16](const uint8_t* p) { return le16(p) | (le16(p + 2) << 16); };
    bool ok = std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0;
    bool formatMatches = false;
    const uint8_t* data = nullptr;
    uint32_t dataLen = 0;
    for (size_t pos = 12; ok && pos + 8 <= size;) {
        uint32_t len = le32(b + pos + 4);
        if (std::memcmp(b + pos, "fmt ", 4) == 0 && len >= 16 && pos + 8 + 16 <= size) {
            const uint8_t* f = b + pos + 8;
            formatMatches = le16(f) == 1 && le16(f + 2) == 2 && le32(f + 4) == kRate && le16(f + 14) == 16;
        } else if (std::memcmp(b + pos, "data", 4) == 0) {
            data = b + pos + 8;
            dataLen = static_cast<uint32_t>(std::min<size_t>(len, size - pos - 8));
            break;
        }
        pos += 8 + len + (len & 1);
    }
    if (!ok || !formatMatches || !data || dataLen == 0 || SDL_BYTEORDER != SDL_LIL_ENDIAN) {
        munmap(map, size);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<uint8_t*>(data), dataLen & ~3u);
    if (!chunk) {
        munmap(map, size);
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    mappings_[chunk] = {map, size};
    return chunk;
}

double SdlAudio::Now() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

void SdlAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failed_ = true;
        Log::Error(std::string("audio: no audio device (") + SDL_GetError() + "); the game stays silent");
        return;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        failed_ = true;
        Log::Error(std::string("audio: could not open the mixer (") + Mix_GetError() + "); the game stays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (deviceRate_ != 0 && (rate != deviceRate_ || format != deviceFormat_ || channels != deviceChannels_)) {
        // Decoded chunks are in the format the device had before: decode again.
        for (auto& [file, d] : decoded_)
            if (d.chunk) FreeChunk(d.chunk);
        decoded_.clear();
        keeper_.Clear();
        loadedBefore_.clear();
    }
    deviceRate_ = rate;
    deviceFormat_ = format;
    deviceChannels_ = channels;
    Mix_AllocateChannels(kChannels);
    freeChannels_.clear();
    for (int c = kChannels - 1; c >= 0; --c) freeChannels_.push_back(c);
    open_ = true;
    silentSince_ = -1;
    // Decode what was asked for before the device was there; what loaded
    // before (and was let go since) at once.
    for (auto& [file, d] : decoded_)
        if (!d.done && loadedBefore_.count(file)) d = {Load(file), true};
    std::lock_guard lock(mutex_);
    for (auto& [file, d] : decoded_)
        if (!d.done) toDecode_.push_back(file);
    wake_.notify_one();
}

void SdlAudio::CloseDevice() {
    Mix_HaltChannel(-1);
    for (auto& [id, s] : sources_) {
        s.channel = -1;
        for (OneShot& o : s.oneShots) o.channel = -1;
    }
    freeChannels_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    silentSince_ = -1;
}

bool SdlAudio::Wanted() const {
    for (const auto& [id, s] : sources_) {
        if (s.playing && !s.started) return true;
        for (const OneShot& o : s.oneShots)
            if (!o.started) return true;
    }
    return false;
}

void SdlAudio::DecodeLoop() {
    for (;;) {
        std::string file;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !toDecode_.empty(); });
            if (quit_) return;
            file = std::move(toDecode_.front());
            toDecode_.pop_front();
        }
        Decode(std::move(file));
    }
}

Mix_Chunk* SdlAudio::Load(const std::string& file) {
    // A clip already in the device's format is mapped from its file, not
    // copied: long music loops then cost no heap and no decoding.
    Mix_Chunk* chunk = MapPcm(file);
    // Anything else is converted to the device's format, which is fixed
    // once it is open.
    if (!chunk && (chunk = Mix_LoadWAV(file.c_str())) && chunk->allocated) {
        // The mixer converts in a buffer sized for the conversion's widest
        // step (four times a mono clip's samples) and keeps all of it: only
        // the samples stay, and the rest goes back to the system at once.
        if (auto* fit = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = fit;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    if (!chunk) Log::Error("audio: could not decode " + file + " (" + Mix_GetError() + ")");
    return chunk;
}

void SdlAudio::Decode(std::string file) {
    Mix_Chunk* chunk = Load(file);
    std::lock_guard lock(mutex_);
    finished_.emplace_back(std::move(file), chunk);
}

Mix_Chunk* SdlAudio::Chunk(const std::shared_ptr<const std::string>& file) {
    if (!file) return nullptr;
    auto [it, added] = decoded_.try_emplace(*file);
    if (added && open_) {
        if (loadedBefore_.count(*file)) {
            // Let go a while ago: an effect's file is small and a track's is
            // only mapped, so loading it here costs well under a frame, and
            // it starts now rather than a frame or more later.
            it->second = {Load(*file), true};
        } else {
            std::lock_guard lock(mutex_);
            toDecode_.push_back(*file);
            wake_.notify_one();
        }
    }
    if (it->second.chunk) keeper_.Heard(*file, nowNs_);
    return it->second.chunk;
}

int SdlAudio::TakeChannel() {
    if (freeChannels_.empty()) return -1;
    int c = freeChannels_.back();
    freeChannels_.pop_back();
    return c;
}

void SdlAudio::FreeChannel(int& channel) {
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    freeChannels_.push_back(channel);
    channel = -1;
}

void SdlAudio::ApplyVolume(const Source& s) {
    if (!open_) return;
    if (s.channel >= 0) Mix_Volume(s.channel, MixVolume(s.volume * listener_));
    for (const OneShot& o : s.oneShots)
        if (o.channel >= 0) Mix_Volume(o.channel, MixVolume(s.volume * listener_ * o.gain));
}

AudioSourceId SdlAudio::CreateSource(std::string name) {
    const AudioSourceId id = nextId_++;
    sources_[id].name = std::move(name);
    return id;
}

void SdlAudio::DestroySource(AudioSourceId id) {
    Stop(id);
    sources_.erase(id);
}

void SdlAudio::Play(AudioSourceId id, const AudioClip& clip, bool loop, float volume) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Source& s = it->second;
    FreeChannel(s.channel);
    s.clip = clip;
    s.loop = loop;
    s.volume = volume;
    s.playing = true;
    s.started = false;
    s.startedAt = Now();
    StartPending(s);
}

void SdlAudio::StartPending(Source& s) {
    if (s.playing && !s.started && open_)
        if (Mix_Chunk* chunk = Chunk(s.clip.file)) {
            s.started = true;
            s.channel = TakeChannel();
            if (s.channel >= 0) {
                Mix_Volume(s.channel, MixVolume(s.volume * listener_));
                Mix_PlayChannel(s.channel, chunk, s.loop ? -1 : 0);
            }
            s.startedAt = Now();
        }
    for (OneShot& o : s.oneShots)
        if (!o.started && open_)
            if (Mix_Chunk* chunk = Chunk(o.file)) {
                o.started = true;
                o.channel = TakeChannel();
                if (o.channel < 0) continue;
                Mix_Volume(o.channel, MixVolume(s.volume * listener_ * o.gain));
                Mix_PlayChannel(o.channel, chunk, 0);
            }
}

void SdlAudio::Stop(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Source& s = it->second;
    s.playing = false;
    FreeChannel(s.channel);
    for (OneShot& o : s.oneShots) FreeChannel(o.channel);
    s.oneShots.clear();
}

void SdlAudio::SetVolume(AudioSourceId id, float volume) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    it->second.volume = volume;
    ApplyVolume(it->second);
}

void SdlAudio::SetLoop(AudioSourceId id, bool loop) {
    // Takes effect at the next Play: a channel's loop count is fixed when it starts.
    if (auto it = sources_.find(id); it != sources_.end()) it->second.loop = loop;
}

void SdlAudio::PlayOneShot(AudioSourceId id, const AudioClip& clip, float scale) {
    auto it = sources_.find(id);
    if (it == sources_.end() || !clip) return;
    Source& s = it->second;
    const float gain = OneShotGain(scale);
    for (OneShot& o : s.oneShots)
        if (o.tick == ticks_ && o.file && *o.file == *clip.file) {
            // Started in this frame already: one louder copy, never a sum that clips.
            o.gain = std::min(o.gain + gain, kMaxOneShotGain);
            ApplyVolume(s);
            return;
        }
    s.oneShots.push_back({-1, clip.file, gain, ticks_, Now() + clip.lengthSeconds});
    StartPending(s);
}

bool SdlAudio::IsPlaying(AudioSourceId id) const {
    auto it = sources_.find(id);
    if (it == sources_.end()) return false;
    const Source& s = it->second;
    const double now = Now();
    if (s.playing && (s.loop || now - s.startedAt < s.clip.lengthSeconds)) return true;
    return std::any_of(s.oneShots.begin(), s.oneShots.end(), [now](const OneShot& o) { return o.endsAt > now; });
}

float SdlAudio::PositionSeconds(AudioSourceId id) const {
    auto it = sources_.find(id);
    if (it == sources_.end() || !it->second.playing || it->second.clip.lengthSeconds <= 0) return 0;
    const Source& s = it->second;
    const double t = Now() - s.startedAt;
    if (s.loop) return static_cast<float>(std::fmod(t, s.clip.lengthSeconds));
    return t < s.clip.lengthSeconds ? static_cast<float>(t) : 0.0f;
}

void SdlAudio::SetListenerVolume(float volume) {
    listener_ = volume;
    for (auto& [id, s] : sources_) ApplyVolume(s);
}

void SdlAudio::ReleaseUnheard() {
    for (const auto& [id, s] : sources_) {
        if (s.clip.file && (s.channel >= 0 || (s.playing && !s.started))) keeper_.Heard(*s.clip.file, nowNs_);
        for (const OneShot& o : s.oneShots)
            if (o.file && (o.channel >= 0 || !o.started)) keeper_.Heard(*o.file, nowNs_);
    }
    [[maybe_unused]] bool freed = false;  // read only where the heap can be trimmed
    for (const std::string& file : keeper_.TakeUnheard(nowNs_)) {
        auto it = decoded_.find(file);
        if (it == decoded_.end() || !it->second.done) continue;
        if (it->second.chunk) FreeChunk(it->second.chunk);
        decoded_.erase(it);
        freed = true;
    }
#if defined(__GLIBC__)
    // A converted effect is a few hundred kilobytes of heap: handed back
    // rather than left for the next picture to land in.
    if (freed) malloc_trim(0);
#endif
}

void SdlAudio::Tick(Engine& engine, float) {
    ++ticks_;
    nowNs_ = engine.TimeNs();
    ReleaseUnheard();
    // The device opens once the first frame is on screen, when there is
    // something to hear.
    if (!open_ && !failed_ && ticks_ >= 2 && Wanted()) {
        OpenDevice();
        for (auto& [id, s] : sources_) StartPending(s);  // what was asked for before
    }
    if (!open_) return;
#ifdef ZV_NO_THREADS
    // No worker: what was asked for since the last frame is decoded here.
    for (std::deque<std::string> queue = std::exchange(toDecode_, {}); !queue.empty(); queue.pop_front())
        Decode(std::move(queue.front()));
#endif
    std::vector<std::pair<std::string, Mix_Chunk*>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    for (auto& [file, chunk] : done) {
        Decoded& d = decoded_[file];
        d.chunk = chunk;
        d.done = true;
        if (chunk) {
            loadedBefore_.insert(file);
            keeper_.Heard(file, nowNs_);
        }
    }
    const double now = Now();
    for (auto& [id, s] : sources_) {
        // Channels whose sound ended go back to the pool.
        if (s.channel >= 0 && !s.loop && !Mix_Playing(s.channel)) FreeChannel(s.channel);
        for (OneShot& o : s.oneShots)
            if (o.channel >= 0 && !Mix_Playing(o.channel)) FreeChannel(o.channel);
        // Over, or too late to be worth playing once its clip is decoded.
        std::erase_if(s.oneShots, [now](const OneShot& o) {
            return o.started ? o.channel < 0 : o.endsAt <= now;
        });
        if (!done.empty()) StartPending(s);
    }
    // Closed after a while of silence; a frame is asked for when that is due.
    if (Mix_Playing(-1) > 0 || Wanted()) {
        silentSince_ = -1;
        return;
    }
    if (silentSince_ < 0) silentSince_ = now;
    const double left = kCloseAfterSilenceS - (now - silentSince_);
    if (left <= 0)
        CloseDevice();
    else
        engine.RequestWakeAt(engine.TimeNs() + static_cast<int64_t>(left * 1e9) + 1'000'000);
}

}  // namespace engine
