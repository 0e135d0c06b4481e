/*
 * Makes a stereo reverb tail from a stereo signal. Process sums both channels to mono, delays and
 * high-passes the sum, then sends it through Side twice, once per bank of delay lines, and blends
 * the two results by width. The banks differ only in delay length. Their contents live in the
 * object, so a later Process call starts with whatever is still ringing.
 */
#include "Reverb.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace audiosynth {
namespace {

// Delay lengths in samples at 44.1 kHz; mutually prime-ish so the echoes never line up.
constexpr size_t kCombLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t kAllPassLengths[4] = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;
constexpr double kInputGain = 0.015;
constexpr double kAllPassFeedback = 0.5;

}  // namespace

// Room maps to a feedback of 0.7 to 0.98; staying below 1 is what makes the comb loops die away.
Reverb::Reverb(const ReverbSettings& settings)
    : settings_(settings),
      feedback_(0.7 + 0.28 * std::clamp(settings.room, 0.0, 1.0)),
      damping_(0.4 * std::clamp(settings.damp, 0.0, 1.0)) {
    for (size_t len : kCombLengths) {
        combsL_.push_back({std::vector<double>(len, 0.0)});
        combsR_.push_back({std::vector<double>(len + kStereoSpread, 0.0)});
    }
    for (size_t len : kAllPassLengths) {
        passesL_.push_back({std::vector<double>(len, 0.0)});
        passesR_.push_back({std::vector<double>(len + kStereoSpread, 0.0)});
    }
}

double Reverb::DecaySeconds() const {
    // Each pass through the longest comb loses feedback_; -60 dB is 1e-3.
    const double loop = kCombLengths[7] / kSampleRate;
    // Passes needed times loop time: room 0.8 gives feedback 0.924, about 87 passes of 36.7 ms, so
    // roughly 3.2 s plus the predelay.
    return loop * std::log(1e-3) / std::log(feedback_) + settings_.predelayMs / 1000.0;
}

double Reverb::Side(double input, std::vector<Comb>& combs, std::vector<AllPass>& passes) {
    double out = 0.0;
    for (auto& c : combs) {
        const double y = c.line[c.pos];
        // A one-pole low-pass inside the loop, so highs lose more than lows on every pass.
        c.store = y * (1.0 - damping_) + c.store * damping_;
        c.line[c.pos] = input + c.store * feedback_;
        if (++c.pos == c.line.size()) c.pos = 0;
        out += y;
    }
    for (auto& a : passes) {
        const double delayed = a.line[a.pos];
        a.line[a.pos] = out + delayed * kAllPassFeedback;
        if (++a.pos == a.line.size()) a.pos = 0;
        out = delayed - out;
    }
    return out;
}

void Reverb::Process(const std::vector<float>& left, const std::vector<float>& right,
                     std::vector<float>& wetLeft, std::vector<float>& wetRight) {
    const size_t n = left.size();
    wetLeft.assign(n, 0.0f);
    wetRight.assign(n, 0.0f);
    const size_t predelay = static_cast<size_t>(settings_.predelayMs / 1000.0 * kSampleRate);
    StateVariableFilter lowCut;
    lowCut.Set(settings_.lowCutHz, 0.7);
    const double wet = DbToGain(settings_.wetDb);
    const double width = std::clamp(settings_.width, 0.0, 1.0);
    // The two gains add up to wet at any width: 1 keeps the sides apart, 0 gives both outputs the
    // same half-and-half mix.
    const double same = wet * (width / 2.0 + 0.5);  // each side's own tail…
    const double cross = wet * ((1.0 - width) / 2.0);  // …and how much of the other side's
    for (size_t i = 0; i < n; ++i) {
        const double dry = i >= predelay ? 0.5 * (left[i - predelay] + right[i - predelay]) : 0.0;
        const double input = kInputGain * 2.0 * lowCut.Process(dry).high;
        const double l = Side(input, combsL_, passesL_);
        const double r = Side(input, combsR_, passesR_);
        wetLeft[i] = static_cast<float>(l * same + r * cross);
        wetRight[i] = static_cast<float>(r * same + l * cross);
    }
}

}  // namespace audiosynth
