#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <algorithm>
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

/// The length of an Ogg Vorbis file: its rate from the identification
/// header on the first page, its frames from the granule position of the
/// last page (the end of the stream is read, not the whole file).
bool ReadOggHeader(const std::string& file, float& seconds, int& rate) {
    std::ifstream in(file, std::ios::binary);
    // First page: 27 bytes of header, the segment table, then the packet
    // "\x01vorbis", version (4), channels (1), rate (4).
    unsigned char page[27];
    if (!in.read(reinterpret_cast<char*>(page), 27) || std::memcmp(page, "OggS", 4) != 0) return false;
    in.seekg(page[26], std::ios::cur);
    unsigned char id[16];
    if (!in.read(reinterpret_cast<char*>(id), 16) || std::memcmp(id, "\x01vorbis", 7) != 0) return false;
    rate = static_cast<int>(Le32(id + 12));
    if (rate <= 0) return false;
    // The last page's header lies within its largest size (27 + 255 + 255 * 255) of the end.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, 27 + 255 + 255 * 255);
    std::string end(static_cast<size_t>(tail), '\0');
    in.seekg(size - tail);
    if (!in.read(end.data(), tail)) return false;
    const size_t last = end.rfind("OggS");
    if (last == std::string::npos || last + 14 > end.size()) return false;
    const auto* g = reinterpret_cast<const unsigned char*>(end.data() + last + 6);
    const uint64_t frames = Le32(g) | uint64_t(Le32(g + 4)) << 32;
    if (frames == 0 || frames == ~uint64_t{0}) return false;  // no page ends a packet there
    seconds = static_cast<float>(double(frames) / rate);
    return true;
}

}  // namespace

AudioClip AudioClipFromFile(const std::string& file) {
    AudioClip clip;
    float seconds = 0;
    int rate = 0;
    if (file.empty() || !(ReadWavHeader(file, seconds, rate) || ReadOggHeader(file, seconds, rate))) return clip;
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
    return AudioClipFromFile(assets.FindFile(path, {".wav", ".ogg"}));
}

std::vector<AudioClip> LoadAudioClips(const Assets& assets, std::string_view folder) {
    std::vector<AudioClip> clips;
    for (const std::string& file : assets.ListFolder(folder, {".wav", ".ogg"}))
        if (AudioClip clip = AudioClipFromFile(file)) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace engine
