#pragma once
// Reads a picture's size from its file header (PNG, QOI, JPEG) without
// decoding it, so that loading a sprite by path costs a file read of a few
// bytes; the pixels are decoded only when the picture is first drawn.
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

/// The largest picture side accepted, in pixels. The game's largest pictures
/// (the case scenes) are 1440 x 2560; a file that declares far more would
/// take gigabytes to decode (16000 x 16000 is 1 GB of pixels) and stall the
/// case, so it is refused from its header.
inline constexpr int kMaxPictureSide = 4096;

/// True and the size when `file` starts like a picture we can draw and
/// declares no side above kMaxPictureSide. A picture refused for its size
/// logs one error line.
bool ProbePictureFile(const std::string& file, PictureInfo& info);

/// True when `file` starts like a picture we can draw within the size
/// limit; quiet (the probe has said why when the sprite was loaded). Safe to
/// call from any thread: the decoder asks before decoding.
bool PictureFitsLimits(const std::string& file);

/// Decodes the whole picture and drops it; true when it decoded. For
/// measurements and for warming caches.
bool DecodePictureFile(const std::string& file);

}  // namespace engine
