// The pitched instruments. Each loop runs once per sample of one note; phases
// are kept in cycles (0…1) so that long notes do not lose precision.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Dsp.h"
#include "VoiceKinds.h"

namespace audiosynth::voices {
namespace {

/// 1 while the note is held, then a smooth fade to 0 over the release time.
double ReleaseGain(const InstrumentSettings& s, double t, double length) {
    if (t < length) return 1.0;
    const double r = (t - length) / std::max(s.release, 1e-3);
    return r >= 1.0 ? 0.0 : 1.0 - SmoothStep(r);
}

/// Advances a phase in cycles and wraps it.
inline double Advance(double& phase, double hz) {
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    return phase;
}

/// Higher notes of struck instruments die away sooner, as on real ones.
double PitchScaledDecay(double decay, double hz) {
    return decay * std::clamp(std::pow(220.0 / hz, 0.35), 0.35, 2.0);
}

}  // namespace

void RenderElectricPiano(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    const double decay = PitchScaledDecay(s.decay, n.frequency);
    const double bright = s.brightness * (0.5 + 0.5 * n.velocity);
    const bool tineFits = n.frequency * 7.0 < 16000.0;  // keep the tine below the hearing edge
    double carrier = 0.0, modulator = 0.0, tine = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        const double amp = SmoothStep(t / 0.003) * std::exp(-t / decay) * ReleaseGain(s, t, n.length);
        if (amp <= 0.0 && t > n.length) break;
        const double index = (0.4 + 2.4 * bright) * std::exp(-t / 0.4) + 0.3 * bright;
        const double m = std::sin(kTwoPi * Advance(modulator, n.frequency));
        double v = std::sin(kTwoPi * Advance(carrier, n.frequency) + index * m);
        if (tineFits) v += 0.18 * bright * std::exp(-t / 0.04) * std::sin(kTwoPi * Advance(tine, n.frequency * 7.0));
        out[i] += static_cast<float>(0.8 * amp * v);
    }
}

void RenderVibes(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    // A vibraphone bar's partials sit near 1 : 4 : 10; the upper ones fade fast.
    constexpr double kRatio[3] = {1.0, 3.98, 9.92};
    const double decay = PitchScaledDecay(s.decay, n.frequency);
    const double bright = s.brightness * (0.4 + 0.6 * n.velocity);
    const double partialAmp[3] = {1.0, 0.32 * bright, 0.10 * bright};
    const double partialDecay[3] = {decay, decay * 0.25, decay * 0.06};
    double phase[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        const double gate = SmoothStep(t / 0.0015) * ReleaseGain(s, t, n.length);
        if (gate <= 0.0 && t > n.length) break;
        double v = 0.0;
        for (int p = 0; p < 3; ++p) {
            const double hz = n.frequency * kRatio[p];
            if (hz > 18000.0) continue;
            v += partialAmp[p] * std::exp(-t / partialDecay[p]) * std::sin(kTwoPi * Advance(phase[p], hz));
        }
        const double motor = 1.0 - s.tremolo * 0.5 * (1.0 - std::cos(kTwoPi * s.rate * t));
        out[i] += static_cast<float>(0.75 * gate * motor * v);
    }
}

void RenderPad(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    Random rng(n.seed);
    const double spread[3] = {std::pow(2.0, -s.detune / 1200.0), 1.0, std::pow(2.0, s.detune / 1200.0)};
    Saw saws[3] = {Saw(rng.Uniform()), Saw(rng.Uniform()), Saw(rng.Uniform())};
    const double driftPhase = rng.Uniform();
    StateVariableFilter filter;
    double hz[3] = {n.frequency, n.frequency, n.frequency};
    constexpr size_t kBlock = 32;  // samples between updates of the slow drift
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        const double env = NoteEnvelope(s, t, n.length);
        if (i % kBlock == 0) {
            // Slow drift of pitch and filter keeps long chords from sounding static.
            const double drift = std::sin(kTwoPi * (s.rate * t + driftPhase));
            filter.Set(s.cutoff * (0.55 + 0.45 * env) * (1.0 + 0.12 * drift), s.resonance);
            const double bend = std::pow(2.0, s.vibrato * drift / 1200.0);
            for (int k = 0; k < 3; ++k) hz[k] = n.frequency * bend * spread[k];
        }
        const double v = saws[0].Next(hz[0]) + saws[1].Next(hz[1]) + saws[2].Next(hz[2]);
        out[i] += static_cast<float>(0.45 * env * filter.Process(v / 3.0).low);
    }
}

void RenderBass(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    Random rng(n.seed);
    StateVariableFilter thumpFilter;  // 12 dB per octave: a knock, not a click
    thumpFilter.Set(350.0, 0.6);
    double phase = 0.0;
    const double bright = s.brightness * (0.5 + 0.5 * n.velocity);
    const double drive = 1.2 + 1.5 * bright;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        const double env = NoteEnvelope(s, t, n.length);
        // A plucked string starts a touch sharp and settles.
        const double hz = n.frequency * (1.0 + 0.006 * std::exp(-t / 0.04));
        const double p = kTwoPi * Advance(phase, hz);
        double v = std::sin(p) + 0.45 * bright * std::exp(-t / 0.35) * std::sin(2.0 * p) +
                   0.25 * bright * std::exp(-t / 0.12) * std::sin(3.0 * p);
        v += 2.0 * std::exp(-t / 0.012) * thumpFilter.Process(rng.Bipolar()).low;
        out[i] += static_cast<float>(0.85 * env * std::tanh(drive * v) / std::tanh(drive));
    }
}

void RenderPluck(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    // Karplus-Strong: a burst of noise circulates in a delay one period long and
    // is smoothed a little on every pass, like a string losing its overtones.
    Random rng(n.seed);
    const double period = kSampleRate / n.frequency;
    const double delay = std::max(2.0, period - 0.5);  // the two-tap average adds half a sample
    const double loss = std::exp(-1.0 / (n.frequency * std::max(s.decay, 0.05)));
    OnePoleLowPass pick;
    pick.SetCutoff(400.0 + 9000.0 * s.brightness * (0.4 + 0.6 * n.velocity));
    const size_t burst = static_cast<size_t>(period);
    std::vector<double> y(out.size(), 0.0);
    auto at = [&](double pos) {  // linear interpolation into the past; silence before the onset
        if (pos < 0.0) return 0.0;
        const size_t k = static_cast<size_t>(pos);
        const double f = pos - static_cast<double>(k);
        const double a = y[k];
        const double b = k + 1 < y.size() ? y[k + 1] : 0.0;
        return a + f * (b - a);
    };
    double dc = 0.0;
    for (size_t i = 0; i < y.size(); ++i) {
        const double excite = i < burst ? pick.Process(rng.Bipolar()) : 0.0;
        const double back = static_cast<double>(i) - delay;
        y[i] = excite + loss * 0.5 * (at(back) + at(back - 1.0));
        const double t = i / kSampleRate;
        dc += 0.002 * (y[i] - dc);  // the noise burst may leave an offset: take it out
        out[i] += static_cast<float>(1.2 * SmoothStep(t / 0.001) * ReleaseGain(s, t, n.length) * (y[i] - dc));
    }
}

void RenderBell(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    const double decay = PitchScaledDecay(s.decay, n.frequency);
    const double bright = s.brightness * (0.5 + 0.5 * n.velocity);
    const bool strikeFits = n.frequency * 5.4 < 17000.0;
    double carrier = 0.0, modulator = 0.0, strike = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        const double amp = SmoothStep(t / 0.001) * std::exp(-t / decay) * ReleaseGain(s, t, n.length);
        if (amp <= 0.0 && t > n.length) break;
        const double index = bright * 2.5 * std::exp(-t / (0.25 * decay));
        const double m = std::sin(kTwoPi * Advance(modulator, n.frequency * s.ratio));
        double v = std::sin(kTwoPi * Advance(carrier, n.frequency) + index * m);
        if (strikeFits) v += 0.3 * bright * std::exp(-t / 0.05) * std::sin(kTwoPi * Advance(strike, n.frequency * 5.4));
        out[i] += static_cast<float>(0.7 * amp * v);
    }
}

void RenderHorn(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    Random rng(n.seed);
    Saw a(rng.Uniform()), b(rng.Uniform());
    StateVariableFilter filter;
    const double bright = s.brightness * (0.5 + 0.5 * n.velocity);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        const double env = NoteEnvelope(s, t, n.length);
        // The lip buzz opens the tone for a moment, then it settles darker.
        const double blare = SmoothStep(t / 0.05) * (0.35 + 0.65 * std::exp(-t / 0.25));
        if ((i & 15) == 0) filter.Set(s.cutoff * (1.0 + 3.0 * bright * blare), 0.8);
        const double wobble = s.vibrato * SmoothStep((t - 0.25) / 0.3) * std::sin(kTwoPi * s.rate * t);
        const double hz = n.frequency * std::pow(2.0, wobble / 1200.0);
        const double v = 0.5 * (a.Next(hz) + b.Next(hz * std::pow(2.0, s.detune / 1200.0)));
        out[i] += static_cast<float>(0.9 * env * filter.Process(v).low);
    }
}

}  // namespace audiosynth::voices
