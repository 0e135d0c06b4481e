/*
 * Measures a clip in two passes: first channel by channel for peak, RMS, offset and steps, then
 * across the channels together for the loudest window. Every channel must be at least as long as
 * the first, whose length bounds all the loops.
 */
#include "Levels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Dsp.h"

namespace audiosynth {

LevelReport Measure(const Audio& audio) {
    LevelReport report;
    const size_t frames = audio.Frames();
    // An empty clip keeps the -200 dB defaults and avoids dividing by zero below.
    if (frames == 0) return report;
    report.seconds = frames / kSampleRate;
    double peak = 0.0, sumSquares = 0.0, stepSquares = 0.0;
    for (const auto& ch : audio.channels) {
        double sum = 0.0;
        for (size_t i = 0; i < frames; ++i) {
            peak = std::max(peak, static_cast<double>(std::fabs(ch[i])));
            sum += ch[i];
            sumSquares += static_cast<double>(ch[i]) * ch[i];
            if (i > 0) stepSquares += static_cast<double>(ch[i] - ch[i - 1]) * (ch[i] - ch[i - 1]);
        }
        report.dcOffset = std::max(report.dcOffset, std::fabs(sum / frames));
        report.edgeStep = std::max(report.edgeStep, static_cast<double>(std::fabs(ch[frames - 1] - ch[0])));
    }
    const double values = static_cast<double>(frames * audio.channels.size());
    report.peakDb = GainToDb(peak);
    report.rmsDb = GainToDb(std::sqrt(sumSquares / values));
    report.typicalStep = std::sqrt(stepSquares / values);

    // Loudest 200 ms window, from running sums of the squared samples.
    std::vector<double> energy(frames + 1, 0.0);
    // energy[i] sums the frames before i, so any window's energy is one subtraction.
    for (size_t i = 0; i < frames; ++i) {
        double e = 0.0;
        for (const auto& ch : audio.channels) e += static_cast<double>(ch[i]) * ch[i];
        energy[i + 1] = energy[i] + e;
    }
    // 0.2 s is 8820 frames; a shorter clip becomes a single window, making loudestDb match rmsDb
    // apart from rounding.
    const size_t window = std::min(frames, static_cast<size_t>(0.2 * kSampleRate));
    double loudest = 0.0;
    for (size_t start = 0; start + window <= frames; ++start)
        loudest = std::max(loudest, (energy[start + window] - energy[start]) / (window * audio.channels.size()));
    report.loudestDb = GainToDb(std::sqrt(loudest));
    return report;
}

}  // namespace audiosynth
