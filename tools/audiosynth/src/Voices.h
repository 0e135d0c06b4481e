#pragma once
// Renders single notes of the built-in instruments. The mixer places them in
// time, pans them and scales them by velocity; a voice only makes the sound.
#include <cstdint>
#include <span>

#include "Instrument.h"

namespace audiosynth {

/// One note as a voice sees it.
struct Note {
    double frequency = 440.0;  ///< Hz, transposition already applied
    double length = 0.5;       ///< s, the written duration
    double velocity = 0.8;     ///< 0…1, how hard it is played (timbre; the mixer scales the level)
    uint64_t seed = 0;         ///< seeds the note's noise so renders repeat exactly
};

/// Seconds the note sounds from its onset: the written length plus release for
/// sustained kinds, the natural ring (down to about -60 dB) for percussive ones.
double SoundingLength(const InstrumentSettings& settings, const Note& note);

/// Adds the note's sound to `out`, which starts at the onset and holds
/// SoundingLength seconds of samples (the caller owns it; shorter spans are
/// filled as far as they go). Peak level is about 1 at velocity 1.
void RenderVoice(const InstrumentSettings& settings, const Note& note, std::span<float> out);

}  // namespace audiosynth
