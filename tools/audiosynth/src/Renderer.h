#pragma once
// Turns a score into a finished clip: places every note, mixes, adds the room,
// wraps loop tails, and sets the level.
#include "Audio.h"
#include "Score.h"

namespace audiosynth {

/// Renders a score to a finished clip at kSampleRate. A looping score gives
/// exactly its written length, with everything that rings past the end mixed
/// back into the start, so it repeats without a seam. A one-shot gets a 1 ms
/// fade-in and the score's fade-out. The level is set by score.level. The
/// result is fully determined by the score.
Audio Render(const Score& score);

}  // namespace audiosynth
