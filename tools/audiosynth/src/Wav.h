#pragma once
// Writes 16-bit PCM WAV files (the format SDL2_mixer reads everywhere).
#include <filesystem>

#include "Audio.h"

namespace audiosynth {

/// Writes the clip as 16-bit PCM at kSampleRate, rounding each sample to the
/// nearest step (no dither, so the bytes depend only on the samples). The file
/// is written beside the target and renamed into place, so a crash never
/// leaves half a clip. Returns false (and leaves no file) on an I/O error.
bool WriteWav(const Audio& audio, const std::filesystem::path& path);

}  // namespace audiosynth
