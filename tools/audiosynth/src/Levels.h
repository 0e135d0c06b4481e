#pragma once
// Level measurements used to normalise clips and to report on them.
#include "Audio.h"

namespace audiosynth {

struct LevelReport {
    double seconds = 0.0;         ///< clip length
    double peakDb = -200.0;       ///< dBFS, largest sample of any channel
    double rmsDb = -200.0;        ///< dBFS, RMS over the whole clip and all channels
    double loudestDb = -200.0;    ///< dBFS, RMS of the loudest 200 ms window
    double dcOffset = 0.0;        ///< largest channel mean (full scale = 1)
    double edgeStep = 0.0;        ///< largest |last sample − first sample| (the loop seam's step)
    double typicalStep = 0.0;     ///< RMS of sample-to-sample steps, to compare edgeStep against
};

/// Measures a clip (not modified, not kept).
LevelReport Measure(const Audio& audio);

}  // namespace audiosynth
