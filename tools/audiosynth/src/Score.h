#pragma once
// A score: one clip's music or sound design as written in content/audio/*.score
// (the format is described in content/audio/README.md).
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Instrument.h"

namespace audiosynth {

/// A mistake in a score, with the place it was found.
class ScoreError : public std::runtime_error {
public:
    ScoreError(const std::string& source, int line, const std::string& message)
        : std::runtime_error(source + ":" + std::to_string(line) + ": " + message) {}
};

/// One sounding note (a chord is several of these at the same beat).
struct ScoreNote {
    double beat = 0.0;             ///< onset, beats from the start of the part
    double beats = 1.0;            ///< written duration in beats
    std::optional<int> midiPitch;  ///< MIDI note number (60 = C4); empty for a hit "x"
    double velocity = 0.8;         ///< 0…1
};

/// A line of music for one instrument. In a looping clip the part repeats
/// until the clip is full.
struct Part {
    std::string instrument;        ///< name given in an `instrument` line
    std::vector<ScoreNote> notes;  ///< in written order
    double beats = 0.0;            ///< written length including rests
    int line = 0;                  ///< where the part starts, for messages
};

/// How loud the finished clip is made.
struct LevelTarget {
    bool loudestWindow = false;  ///< false: RMS of the whole clip; true: of its loudest 200 ms
    double rmsDb = -18.0;        ///< dBFS the RMS is brought to…
    double peakDb = -1.5;        ///< …unless the sample peak would pass this (dBFS)
};

/// The shared room every instrument sends into.
struct ReverbSettings {
    double room = 0.8;         ///< 0…1, size (longer tail)
    double damp = 0.4;         ///< 0…1, how fast the highs die in the tail
    double width = 1.0;        ///< 0…1, stereo spread of the tail
    double predelayMs = 15.0;  ///< ms before the tail starts
    double wetDb = 0.0;        ///< dB, level of the tail
    double lowCutHz = 160.0;   ///< Hz, bass kept out of the tail
};

struct Score {
    std::string source;        ///< file name, for messages
    std::string clip;          ///< output name without ".wav"
    std::string folder;        ///< "BGM" or "SE" (under Audio/)
    bool loop = false;         ///< seamless loop: tails wrap into the head
    int channels = 2;          ///< 1 or 2
    double tempo = 120.0;      ///< beats per minute
    double meter = 4.0;        ///< beats per bar
    std::optional<int> bars;   ///< clip length of a loop in bars (default: longest part)
    std::optional<double> lengthSeconds;  ///< clip length of a one-shot (default: until silent)
    double fadeMs = 5.0;       ///< ms of fade at both ends of a one-shot
    LevelTarget level;
    ReverbSettings reverb;
    std::map<std::string, InstrumentSettings> instruments;
    std::vector<Part> parts;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    /// Length of the written music in beats: `bars` when given, else the longest part.
    double LengthBeats() const;
};

/// Parses score text; `source` names it in error messages. Throws ScoreError.
Score ParseScore(std::string_view text, const std::string& source);

/// Reads and parses a score file. Throws ScoreError (also when it cannot be read).
Score LoadScore(const std::filesystem::path& path);

/// MIDI number of a note name such as "C4", "F#3", "Bb2"; empty when malformed.
std::optional<int> ParsePitch(std::string_view name);

}  // namespace audiosynth
