/*
 * Builds the whole WAV image in memory, a 44-byte header followed by interleaved samples, then
 * writes it to a sibling .tmp file and renames that to the target.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

#include "Dsp.h"

namespace audiosynth {
namespace {

// Low byte first, as RIFF requires, whatever the byte order of the host.
void PutU16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

bool WriteWav(const Audio& audio, const std::filesystem::path& path) {
    const uint16_t channels = static_cast<uint16_t>(audio.channels.size());
    const uint32_t frames = static_cast<uint32_t>(audio.Frames());
    const uint32_t rate = static_cast<uint32_t>(kSampleRate);
    const uint32_t dataBytes = frames * channels * 2u;

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    PutU32(bytes, 16);                    // size of the format chunk
    PutU16(bytes, 1);                     // PCM
    PutU16(bytes, channels);
    PutU32(bytes, rate);
    PutU32(bytes, rate * channels * 2u);  // bytes per second
    PutU16(bytes, static_cast<uint16_t>(channels * 2u));
    PutU16(bytes, 16);                    // bits per sample
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        for (const auto& ch : audio.channels) {
            // Clamping must come before the cast, since converting an out-of-range double to
            // int16_t is undefined. A sample of 2.0 scales to 65534 and is stored as 32767.
            const double scaled = std::clamp(std::round(ch[i] * 32767.0), -32768.0, 32767.0);
            PutU16(bytes, static_cast<uint16_t>(static_cast<int16_t>(scaled)));
        }
    }

    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The enclosing block ends the stream's life, which flushes and closes the file before the
        // rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}

}  // namespace audiosynth
