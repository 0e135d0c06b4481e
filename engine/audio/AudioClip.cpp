#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Assets.h"

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

/// The length of a RIFF/WAVE file from its "fmt " and "data" chunk headers.
bool ReadWavHeader(const std::string& file, float& seconds, int& rate) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return false;
    uint32_t bytesPerSecond = 0;
    for (;;) {
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), 8)) return false;
        const uint32_t size = Le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            rate = static_cast<int>(Le32(fmt + 4));
            bytesPerSecond = Le32(fmt + 8);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (bytesPerSecond == 0) return false;
            seconds = static_cast<float>(double(size) / bytesPerSecond);
            return true;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

}  // namespace

AudioClip AudioClipFromFile(const std::string& file) {
    AudioClip clip;
    float seconds = 0;
    int rate = 0;
    if (file.empty() || !ReadWavHeader(file, seconds, rate)) return clip;
    size_t slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    if (size_t dot = base.rfind('.'); dot != std::string::npos) base.resize(dot);
    clip.name = base;
    clip.file = std::make_shared<const std::string>(file);
    clip.lengthSeconds = seconds;
    clip.sampleRate = rate;
    return clip;
}

AudioClip LoadAudioClip(const Assets& assets, std::string_view path) {
    if (path.empty()) return {};
    return AudioClipFromFile(assets.FindFile(path, {".wav"}));
}

std::vector<AudioClip> LoadAudioClips(const Assets& assets, std::string_view folder) {
    std::vector<AudioClip> clips;
    for (const std::string& file : assets.ListFolder(folder, {".wav"}))
        if (AudioClip clip = AudioClipFromFile(file)) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace engine
