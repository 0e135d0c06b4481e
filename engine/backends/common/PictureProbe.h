#pragma once
// Reads a picture's size from its file header (PNG, QOI, JPEG) without
// decoding it, so that loading a sprite by path costs a file read of a few
// bytes; the pixels are decoded only when the picture is first drawn.
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

/// True and the size when `file` starts like a picture we can draw.
bool ProbePictureFile(const std::string& file, PictureInfo& info);

/// Decodes the whole picture and drops it; true when it decoded. For
/// measurements and for warming caches.
bool DecodePictureFile(const std::string& file);

}  // namespace engine
