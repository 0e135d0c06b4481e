#include "Renderer.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "Levels.h"
#include "Reverb.h"
#include "Voices.h"

namespace audiosynth {
namespace {

/// A note placed on the clip's time line.
struct PlacedNote {
    const InstrumentSettings* instrument;
    Note note;
    double onset;  ///< s from the clip start
};

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

size_t ToFrames(double seconds) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kSampleRate)); }

/// Expands every part (repeated to fill a loop) into timed notes.
std::vector<PlacedNote> PlaceNotes(const Score& score) {
    std::vector<PlacedNote> placed;
    const double spb = score.SecondsPerBeat();
    const double total = score.LengthBeats();
    for (size_t p = 0; p < score.parts.size(); ++p) {
        const Part& part = score.parts[p];
        const InstrumentSettings& inst = score.instruments.at(part.instrument);
        const int repeats = score.loop ? static_cast<int>(std::llround(total / part.beats)) : 1;
        for (int r = 0; r < repeats; ++r) {
            for (size_t k = 0; k < part.notes.size(); ++k) {
                const ScoreNote& sn = part.notes[k];
                const uint64_t seed = MixSeed(MixSeed(p + 1, static_cast<uint64_t>(r)), k);
                Random jitter(seed ^ 0x5EEDull);
                Note note;
                note.frequency = sn.midiPitch ? MidiToHz(*sn.midiPitch + inst.transpose)
                                              : inst.freq * std::pow(2.0, inst.transpose / 12.0);
                note.length = sn.beats * spb;
                note.velocity = sn.velocity;
                note.seed = seed;
                // Players are never exactly on the grid; delays only, so nothing starts before 0.
                const double onset = (r * part.beats + sn.beat) * spb + jitter.Uniform() * inst.humanize / 1000.0;
                placed.push_back({&inst, note, onset});
            }
        }
    }
    return placed;
}

struct Bus {
    std::vector<float> left, right;
    void Resize(size_t n) {
        left.assign(n, 0.0f);
        right.assign(n, 0.0f);
    }
};

/// Renders every note into the dry bus and the reverb send bus.
void MixNotes(const std::vector<PlacedNote>& notes, Bus& dry, Bus& send) {
    std::vector<float> scratch;
    for (const auto& pn : notes) {
        const InstrumentSettings& inst = *pn.instrument;
        scratch.assign(ToFrames(SoundingLength(inst, pn.note)), 0.0f);
        RenderVoice(inst, pn.note, scratch);
        const double angle = (std::clamp(inst.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
        const double level = DbToGain(inst.gainDb) * pn.note.velocity * std::sqrt(2.0);
        const float gl = static_cast<float>(level * std::cos(angle));
        const float gr = static_cast<float>(level * std::sin(angle));
        const float sendAmount = static_cast<float>(std::clamp(inst.send, 0.0, 1.0));
        const size_t start = ToFrames(pn.onset);
        const size_t count = std::min(scratch.size(), dry.left.size() - std::min(start, dry.left.size()));
        for (size_t i = 0; i < count; ++i) {
            const float l = gl * scratch[i], r = gr * scratch[i];
            dry.left[start + i] += l;
            dry.right[start + i] += r;
            send.left[start + i] += l * sendAmount;
            send.right[start + i] += r * sendAmount;
        }
    }
}

/// Scales the clip to the score's level target, never past its peak limit.
void Normalise(Audio& audio, const LevelTarget& target) {
    const LevelReport now = Measure(audio);
    const double measured = target.loudestWindow ? now.loudestDb : now.rmsDb;
    const double gain = DbToGain(std::min(target.rmsDb - measured, target.peakDb - now.peakDb));
    for (auto& ch : audio.channels)
        for (auto& v : ch) v = static_cast<float>(v * gain);
}

/// Sums the dry and wet buses into the clip. A loop folds everything past its
/// end back onto its start: that is what the listener hears on the second time
/// round, so the seam is inaudible. A one-shot is cut at its length.
Audio FoldIntoClip(const Bus& dry, const Bus& wet, size_t clipFrames, bool loop) {
    Audio audio;
    audio.channels.assign(2, std::vector<float>(clipFrames, 0.0f));
    const size_t busFrames = loop ? dry.left.size() : std::min(dry.left.size(), clipFrames);
    for (size_t i = 0; i < busFrames; ++i) {
        const size_t at = i % clipFrames;
        audio.channels[0][at] += dry.left[i] + wet.left[i];
        audio.channels[1][at] += dry.right[i] + wet.right[i];
    }
    return audio;
}

void MixDownToMono(Audio& audio) {
    auto& left = audio.channels[0];
    const auto& right = audio.channels[1];
    for (size_t i = 0; i < left.size(); ++i) left[i] = 0.5f * (left[i] + right[i]);
    audio.channels.pop_back();
}

/// Takes out each channel's mean, so the clip carries no offset.
void RemoveOffset(Audio& audio) {
    for (auto& ch : audio.channels) {
        double mean = 0.0;
        for (float v : ch) mean += v;
        mean /= static_cast<double>(ch.size());
        for (auto& v : ch) v = static_cast<float>(v - mean);
    }
}

/// Smooth fades at both ends, so a one-shot neither starts nor stops with a click.
void FadeEnds(Audio& audio, double fadeInSeconds, double fadeOutSeconds) {
    for (auto& ch : audio.channels) {
        const size_t n = ch.size();
        const size_t in = std::min(n, ToFrames(fadeInSeconds));
        const size_t out = std::min(n, ToFrames(fadeOutSeconds));
        for (size_t i = 0; i < in; ++i) ch[i] *= static_cast<float>(SmoothStep(double(i) / in));
        for (size_t i = 0; i < out; ++i) ch[n - 1 - i] *= static_cast<float>(SmoothStep(double(i) / out));
    }
}

}  // namespace

Audio Render(const Score& score) {
    const std::vector<PlacedNote> notes = PlaceNotes(score);
    Reverb reverb(score.reverb);

    double musicEnd = 0.0;  // s, when the last note has died away
    for (const auto& pn : notes) musicEnd = std::max(musicEnd, pn.onset + SoundingLength(*pn.instrument, pn.note));
    const double clipSeconds = score.loop ? score.LengthBeats() * score.SecondsPerBeat()
                                          : score.lengthSeconds.value_or(musicEnd + reverb.DecaySeconds());
    const size_t clipFrames = std::max<size_t>(1, ToFrames(clipSeconds));
    // Room for every note to die away and for the reverb tail after it.
    const size_t busFrames = std::max(clipFrames, ToFrames(musicEnd)) + ToFrames(reverb.DecaySeconds());

    Bus dry, send, wet;
    dry.Resize(busFrames);
    send.Resize(busFrames);
    MixNotes(notes, dry, send);
    reverb.Process(send.left, send.right, wet.left, wet.right);

    Audio audio = FoldIntoClip(dry, wet, clipFrames, score.loop);
    if (score.channels == 1) MixDownToMono(audio);
    RemoveOffset(audio);
    if (!score.loop) FadeEnds(audio, 0.001, score.fadeMs / 1000.0);
    Normalise(audio, score.level);
    return audio;
}

}  // namespace audiosynth
