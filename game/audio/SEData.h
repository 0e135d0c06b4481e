#pragma once
// SEData: the list of the game's sound-effect clips. The asset is the folder
// "Audio/SE": every .wav file directly in it is one clip, named after its
// file ("Audio/SE/tap0.wav" is the clip "tap0"), listed by name. The audio
// build (tools/audiosynth) writes one file per registered effect there; an
// effect without a file simply finds no clip.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class Assets;
}

class SEData {
public:
    /// The asset folder the list is read from.
    static constexpr std::string_view kFolder = "Audio/SE";

    /// Reads the list from `folder` among `assets`; empty when there is none.
    static SEData Load(const engine::Assets& assets, std::string_view folder = kFolder);

    std::vector<engine::AudioClip> ListSE;  // sorted by name
};
