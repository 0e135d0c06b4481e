#pragma once
// A finished clip in memory: float samples, one vector per channel.
#include <cstddef>
#include <vector>

namespace audiosynth {

struct Audio {
    std::vector<std::vector<float>> channels;  ///< 1 or 2 channels of equal length, full scale = ±1

    size_t Frames() const { return channels.empty() ? 0 : channels[0].size(); }
};

}  // namespace audiosynth
