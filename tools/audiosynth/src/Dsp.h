#pragma once
// Small signal-processing building blocks shared by the voices and the mixer.
// Everything here is deterministic: no global state, no library random engines
// (their output differs between standard libraries).
#include <cmath>
#include <cstdint>

namespace audiosynth {

inline constexpr double kSampleRate = 44100.0;  ///< Hz, every clip
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

/// Converts decibels to a linear amplitude factor.
inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

/// Converts a linear amplitude to decibels (-200 dB for silence).
inline double GainToDb(double gain) { return gain > 1e-10 ? 20.0 * std::log10(gain) : -200.0; }

/// Pseudo-random numbers from a 64-bit seed (SplitMix64). The same seed gives
/// the same sequence on every compiler and platform.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    /// Next raw 64-bit value.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [-1, 1).
    double Bipolar() { return 2.0 * Uniform() - 1.0; }

private:
    uint64_t state_;
};

/// Mixes several integers into one seed, so that every note gets its own
/// reproducible noise.
inline uint64_t MixSeed(uint64_t a, uint64_t b) {
    Random r(a * 0x100000001B3ull ^ (b + 0x9E3779B97F4A7C15ull));
    return r.Next();
}

/// One-pole low-pass filter (6 dB per octave).
class OnePoleLowPass {
public:
    /// Sets the -3 dB corner in Hz.
    void SetCutoff(double hz) { coeff_ = 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }
    /// Filters one sample and returns it.
    double Process(double x) { return state_ += coeff_ * (x - state_); }

private:
    double coeff_ = 1.0;
    double state_ = 0.0;
};

/// State-variable filter in the trapezoidal ("topology preserving") form: stable
/// under fast cutoff changes, which the voices' filter envelopes need.
class StateVariableFilter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    /// Cutoff in Hz (clamped below Nyquist), q is the resonance (0.5 = soft, 0.707 = flat).
    void Set(double cutoffHz, double q) {
        const double fc = std::fmin(std::fmax(cutoffHz, 10.0), 0.45 * kSampleRate);
        const double g = std::tan(kPi * fc / kSampleRate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    /// Filters one sample; all three responses come out at once.
    Output Process(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    double k_ = 1.4, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

/// Band-limited sawtooth (PolyBLEP): bright like an analogue saw, without the
/// aliasing whistle of a naive ramp.
class Saw {
public:
    explicit Saw(double startPhase = 0.0) : phase_(startPhase) {}

    /// One sample at `hz`; output in [-1, 1].
    double Next(double hz) {
        const double dt = hz / kSampleRate;
        double value = 2.0 * phase_ - 1.0 - Blep(phase_, dt);
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return value;
    }

private:
    static double Blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    double phase_;
};

/// Smooth 0→1 ramp over [0, 1] (raised cosine), used for attacks and fades so
/// that no envelope corner clicks.
inline double SmoothStep(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

}  // namespace audiosynth
