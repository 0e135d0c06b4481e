/*
 * Recognises a picture by its first bytes and takes its size from the header. ProbePictureFile and
 * PictureFitsLimits share ReadPictureSize and then WithinLimits, differing in that only the first
 * logs and hands the size out. DecodePictureFile stands apart and decodes through SDL_image.
 */
#include "engine/backends/common/PictureProbe.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Most significant byte first, whatever the machine's own order: 00 00 05 A0 gives 1440.
uint32_t Be32(const unsigned char* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

bool ProbeJpeg(std::ifstream& in, PictureInfo& info) {
    // Walk the markers up to a start-of-frame.
    in.seekg(2);
    unsigned char m[4];
    while (in.read(reinterpret_cast<char*>(m), 4)) {
        if (m[0] != 0xFF) return false;
        int len = (m[2] << 8) | m[3];
        if (len < 2) return false;
        // C4, C8 and CC lie inside the start-of-frame range but carry no frame size.
        if (m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC) {
            // One precision byte comes first, then height before width.
            unsigned char sof[5];
            if (!in.read(reinterpret_cast<char*>(sof), 5)) return false;
            info.height = (sof[1] << 8) | sof[2];
            info.width = (sof[3] << 8) | sof[4];
            return info.width > 0 && info.height > 0;
        }
        // The length counts its own two bytes, already read: 16 leaves 14 to skip.
        in.seekg(len - 2, std::ios::cur);
    }
    return false;
}

// The size from the file's header, with no limit applied.
bool ReadPictureSize(const std::string& file, PictureInfo& info) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(h, png, 8) == 0) {
        // Signature 8, chunk length 4 and chunk type 4 put the width at byte 16.
        info.width = static_cast<int>(Be32(h + 16));
        info.height = static_cast<int>(Be32(h + 20));
        // Sides of 2^31 and more turn negative in the cast and fail here too.
        return info.width > 0 && info.height > 0;
    }
    if (std::memcmp(h, "qoif", 4) == 0) {
        info.width = static_cast<int>(Be32(h + 4));
        info.height = static_cast<int>(Be32(h + 8));
        return info.width > 0 && info.height > 0;
    }
    if (h[0] == 0xFF && h[1] == 0xD8) return ProbeJpeg(in, info);
    return false;
}

bool WithinLimits(const PictureInfo& info) { return info.width <= kMaxPictureSide && info.height <= kMaxPictureSide; }

}  // namespace

bool ProbePictureFile(const std::string& file, PictureInfo& info) {
    if (!ReadPictureSize(file, info)) return false;
    if (WithinLimits(info)) return true;
    Log::Error("Picture " + file + " declares " + std::to_string(info.width) + " x " + std::to_string(info.height) +
               " pixels, more than the largest the game draws (" + std::to_string(kMaxPictureSide) +
               " a side): not loaded");
    // Cleared so that the caller does not find the refused size.
    info = {};
    return false;
}

bool PictureFitsLimits(const std::string& file) {
    PictureInfo info;
    return ReadPictureSize(file, info) && WithinLimits(info);
}

}  // namespace engine

namespace engine {

bool DecodePictureFile(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return false;
    SDL_FreeSurface(s);
    return true;
}

}  // namespace engine
