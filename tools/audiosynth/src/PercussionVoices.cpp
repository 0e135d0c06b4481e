// The unpitched (or lightly pitched) hits. Each rings out by itself; the
// written duration only spaces the hits. n.frequency is the tuning (the
// instrument's `freq` for an "x", or a written pitch).
#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "VoiceKinds.h"

namespace audiosynth::voices {
namespace {

/// Smooth attack followed by an exponential die-away.
double HitEnvelope(const InstrumentSettings& s, double t) {
    const double attack = std::max(s.attack, 1e-4);
    return SmoothStep(t / attack) * std::exp(-std::max(0.0, t - attack) / std::max(s.decay, 1e-4));
}

}  // namespace

void RenderBrush(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    Random rng(n.seed);
    StateVariableFilter band;
    band.Set(n.frequency, 0.9);
    StateVariableFilter airy;
    airy.Set(1500.0, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        const double noise = band.Process(rng.Bipolar()).band;
        out[i] += static_cast<float>(1.4 * HitEnvelope(s, t) * airy.Process(noise).high);
    }
}

void RenderShaker(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    Random rng(n.seed);
    StateVariableFilter filter;
    filter.Set(n.frequency, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        out[i] += static_cast<float>(1.1 * HitEnvelope(s, t) * filter.Process(rng.Bipolar()).high);
    }
}

void RenderKick(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    Random rng(n.seed);
    OnePoleLowPass click;
    click.SetCutoff(600.0 + 2500.0 * s.brightness);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        // The felt beater bends the pitch down from about two and a half times the tuning.
        const double hz = n.frequency * (1.0 + 1.5 * std::exp(-t / 0.03));
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        double v = std::sin(kTwoPi * phase);
        v += s.brightness * 1.5 * std::exp(-t / 0.004) * click.Process(rng.Bipolar());
        out[i] += static_cast<float>(HitEnvelope(s, t) * std::tanh(1.3 * v) / std::tanh(1.3));
    }
}

void RenderRim(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    Random rng(n.seed);
    StateVariableFilter snap;
    snap.Set(n.frequency * 1.9, 2.5);
    double ping = 0.0, body = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        const double attack = SmoothStep(t / std::max(s.attack, 1e-4));
        ping += n.frequency / kSampleRate;
        ping -= std::floor(ping);
        body += 0.41 * n.frequency / kSampleRate;
        body -= std::floor(body);
        double v = 0.6 * std::exp(-t / s.decay) * std::sin(kTwoPi * ping) +
                   0.5 * std::exp(-t / (1.6 * s.decay)) * std::sin(kTwoPi * body);
        v += 1.5 * std::exp(-t / 0.005) * snap.Process(rng.Bipolar()).band;
        out[i] += static_cast<float>(attack * v);
    }
}

void RenderTick(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    Random rng(n.seed);
    StateVariableFilter click;
    click.Set(n.frequency * 2.5, 1.2);
    double phase = 0.0, overtone = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i / kSampleRate;
        // A quick downward chirp reads as a soft "tok" rather than a beep.
        const double hz = n.frequency * (1.0 + 0.45 * std::exp(-t / 0.006));
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        overtone += 2.76 * hz / kSampleRate;
        overtone -= std::floor(overtone);
        double v = std::sin(kTwoPi * phase) +
                   0.5 * s.brightness * std::exp(-t / (0.4 * s.decay)) * std::sin(kTwoPi * overtone);
        v += s.brightness * 1.2 * std::exp(-t / 0.002) * click.Process(rng.Bipolar()).band;
        out[i] += static_cast<float>(0.8 * HitEnvelope(s, t) * v);
    }
}

}  // namespace audiosynth::voices
