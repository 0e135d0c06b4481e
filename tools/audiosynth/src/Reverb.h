#pragma once
// A plate-like room for the whole mix: eight damped comb filters and four
// all-passes per side (the classic Schroeder-Moorer design), with the right
// side's delays a little longer than the left's for width.
#include <vector>

#include "Score.h"

namespace audiosynth {

class Reverb {
public:
    explicit Reverb(const ReverbSettings& settings);

    /// Turns the stereo send signal (left, right; equal length) into the
    /// stereo tail, written to wetLeft / wetRight (resized to match). The
    /// caller keeps ownership of all buffers.
    void Process(const std::vector<float>& left, const std::vector<float>& right,
                 std::vector<float>& wetLeft, std::vector<float>& wetRight);

    /// Seconds until the tail has fallen by about 60 dB.
    double DecaySeconds() const;

private:
    struct Comb {
        std::vector<double> line;
        size_t pos = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> line;
        size_t pos = 0;
    };
    double Side(double input, std::vector<Comb>& combs, std::vector<AllPass>& passes);

    ReverbSettings settings_;
    double feedback_;  ///< comb feedback, from the room size
    double damping_;   ///< low-pass inside the comb loops, from damp
    std::vector<Comb> combsL_, combsR_;
    std::vector<AllPass> passesL_, passesR_;
};

}  // namespace audiosynth
