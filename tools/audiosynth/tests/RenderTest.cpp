// Rendering: the loop seam, the level targets and the clean ends of one-shots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Dsp.h"
#include "Levels.h"
#include "Renderer.h"
#include "Score.h"

namespace audiosynth {
namespace {

// One bar at 120 bpm (2 s). The last note and the room ring well past the bar
// line, so a loop that did not fold its tail back would jump at the seam.
constexpr const char* kBar = "C4:1@0.7 E4:1/2 G4 A4:2@0.9 |\n";

std::string Instruments() {
    return "tempo 120\nmeter 4\nchannels 1\nlevel rms=-18 peak=-1\n"
           "reverb room=0.7 damp=0.3\n"
           "instrument vib vibes decay=2.5 release=1.5 send=0.6 tremolo=0\n";
}

/// The channel without its mean, scaled to unit RMS.
std::vector<double> Shape(const std::vector<float>& samples, size_t from, size_t count) {
    std::vector<double> out(samples.begin() + from, samples.begin() + from + count);
    double mean = 0.0, energy = 0.0;
    for (double v : out) mean += v;
    mean /= count;
    for (double& v : out) {
        v -= mean;
        energy += v * v;
    }
    for (double& v : out) v /= std::sqrt(energy / count);
    return out;
}

TEST(RenderTest, LoopEqualsTheSteadyStateOfPlayingItOverAndOver) {
    const Audio loop = Render(ParseScore("clip l\nfolder BGM\nloop yes\n" + Instruments() + "part vib\n" + kBar, "l"));
    std::string six;
    for (int i = 0; i < 6; ++i) six += kBar;
    const Audio played = Render(ParseScore("clip p\nfolder SE\nfade 1\n" + Instruments() + "part vib\n" + six, "p"));

    const size_t bar = static_cast<size_t>(2.0 * kSampleRate);
    ASSERT_EQ(loop.Frames(), bar);
    // The fifth time round, every earlier round's tail is in: that is what a
    // listener hears, and what the loop must hold sample for sample.
    const auto expected = Shape(played.channels[0], 4 * bar, bar);
    const auto actual = Shape(loop.channels[0], 0, bar);
    double error = 0.0;
    for (size_t i = 0; i < bar; ++i) error += (actual[i] - expected[i]) * (actual[i] - expected[i]);
    EXPECT_LT(std::sqrt(error / bar), 2e-3);

    // And the seam itself is no bigger a step than the music makes anyway.
    const LevelReport r = Measure(loop);
    EXPECT_LT(r.edgeStep, 3.0 * r.typicalStep);
}

TEST(RenderTest, LevelMeetsItsTargetWithoutPassingThePeakLimit) {
    struct Case {
        const char* level;
        bool peakLimited;
    };
    const Case cases[] = {{"level rms=-24 peak=-1", false}, {"level rms=-3 peak=-6", true}};
    for (const auto& c : cases) {
        const std::string text = "clip a\nfolder SE\n" + Instruments() + c.level +
                                 "\ninstrument k kick\npart vib C4:1 E4:1\npart k x:1 x:1\n";
        const Audio audio = Render(ParseScore(text, "a"));
        const LevelReport r = Measure(audio);
        if (c.peakLimited) {
            EXPECT_NEAR(r.peakDb, -6.0, 0.01) << c.level;
            EXPECT_LT(r.rmsDb, -6.0) << c.level;
        } else {
            EXPECT_NEAR(r.rmsDb, -24.0, 0.01) << c.level;
            EXPECT_LE(r.peakDb, -1.0) << c.level;
        }
        EXPECT_LT(r.dcOffset, 1e-4) << c.level;
    }
}

TEST(RenderTest, OneShotStartsAndEndsInSilenceAndRepeatsExactly) {
    // A hard hit right at the start and a note cut off by the clip length: the
    // fades must still bring both ends to rest.
    const std::string text = "clip a\nfolder SE\nlength 0.5\nfade 20\n" + Instruments() +
                             "instrument k kick\npart k x:1@1\npart vib C5:4@1\n";
    const Score score = ParseScore(text, "a");
    const Audio first = Render(score);
    const auto& s = first.channels[0];
    ASSERT_EQ(first.Frames(), static_cast<size_t>(0.5 * kSampleRate));
    EXPECT_LT(std::fabs(s.front()), 1e-3);
    EXPECT_LT(std::fabs(s.back()), 1e-3);
    EXPECT_EQ(Render(score).channels, first.channels);
}

}  // namespace
}  // namespace audiosynth
