// The score reader: note names, the note syntax, and that every mistake is
// reported at the right line.
#include <gtest/gtest.h>

#include "Score.h"

namespace audiosynth {
namespace {

TEST(ParsePitchTest, NamesMapToMidiNumbers) {
    // The number is 12 * (octave + 1) plus the semitone, and the octave belongs to the letter
    // before accidentals apply: B#3 is 59 + 1 = 60, Ebb4 is 64 - 2 = 62.
    const std::pair<const char*, int> good[] = {
        {"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Bb3", 58}, {"B#3", 60}, {"Ebb4", 62}, {"C0", 12}, {"G9", 127},
    };
    for (const auto& [name, midi] : good) EXPECT_EQ(ParsePitch(name), midi) << name;
    for (const char* bad : {"", "H4", "C", "c4", "C10", "C4x", "#4", "C-1"})
        EXPECT_FALSE(ParsePitch(bad)) << bad;
}

constexpr const char* kHeader =
    "clip t\nfolder SE\ntempo 120\nmeter 4\n"
    "instrument keys epiano\ninstrument hit kick\n";

TEST(ParseScoreTest, ReadsDurationsChordsVelocitiesAndSharps) {
    const Score score = ParseScore(std::string(kHeader) +
                                       "part keys   # comment\n"
                                       "  C#4:1/2 D4 [E4 G4]:1@0.5 r:2 |  # the sharp is not a comment\n"
                                       "  F4:4 |\n"
                                       "part hit x:2 x\n",
                                   "t.score");
    ASSERT_EQ(score.parts.size(), 2u);
    const Part& keys = score.parts[0];
    ASSERT_EQ(keys.notes.size(), 5u);
    // D4 inherits the half beat of C#4, both chord notes share beat 1, and the rest fills beats 2
    // to 4 without adding a note, so F4 starts at 4.
    const double beats[] = {0.0, 0.5, 1.0, 1.0, 4.0};
    const int pitches[] = {61, 62, 64, 67, 65};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(keys.notes[i].beat, beats[i]) << i;
        EXPECT_EQ(keys.notes[i].midiPitch, pitches[i]) << i;
    }
    EXPECT_DOUBLE_EQ(keys.notes[1].beats, 0.5);  // the duration carried over
    EXPECT_DOUBLE_EQ(keys.notes[3].velocity, 0.5);
    EXPECT_DOUBLE_EQ(keys.notes[4].velocity, 0.8);  // velocity does not carry over
    EXPECT_DOUBLE_EQ(keys.beats, 8.0);
    // A percussive hit, written x, carries no pitch.
    EXPECT_FALSE(score.parts[1].notes[1].midiPitch);
    // The second x inherits 2 beats, giving 2 + 2 = 4; the part needs no closing bar line.
    EXPECT_DOUBLE_EQ(score.parts[1].beats, 4.0);
}

TEST(ParseScoreTest, RepeatsPlayTheirNotesNTimesAcrossLines) {
    const Score score = ParseScore(std::string(kHeader) +
                                       "part keys C4:4 | ( D4:2 E4 |\n"
                                       "  F4:4 | )*3 G4:4 |\n",
                                   "t.score");
    const Part& keys = score.parts[0];
    // C4, then three rounds of D4, E4 and F4, then G4: 11 notes.
    ASSERT_EQ(keys.notes.size(), 1u + 3u * 3u + 1u);
    EXPECT_EQ(keys.notes[4].midiPitch, 62);  // D4 again, second time round
    // C4 lasts 4 beats and each round 8, as E4 inherits 2 beats from D4, so round two starts at 4
    // + 8 = 12.
    EXPECT_DOUBLE_EQ(keys.notes[4].beat, 12.0);
    EXPECT_EQ(keys.notes.back().midiPitch, 67);
    EXPECT_DOUBLE_EQ(keys.beats, 32.0);
}

TEST(ParseScoreTest, MistakesNameTheirLine) {
    struct Case {
        const char* body;  // follows kHeader (6 lines)
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"part keys C4:1 D4:4 |\n", 7, "bar holds 5 beats"},
        {"instrument x organ\n", 7, "unknown kind"},
        {"instrument y bell shine=2\n", 7, "unknown setting \"shine\""},
        {"part keys C4:1\npart drums x\n", 8, "undefined instrument"},
        {"part keys x:1\n", 7, "percussive instrument"},
        {"part keys C4@1.5\n", 7, "velocity"},
        {"part keys C4:0\n", 7, "bad duration"},
        {"part keys H4\n", 7, "bad note"},
        {"part keys [C4 E4\n", 7, "unclosed chord"},
        {"C4:1\n", 7, "unknown directive"},
        {"loop yes\nbars 2\npart keys C4:3\n", 9, "whole number of times"},
        {"part keys ( C4:4 |\npart hit x\n", 8, "repeat not closed"},
        {"part keys ( ( C4:4 | )*2\n", 7, "do not nest"},
        {"part keys ( C4:4 | )*0\n", 7, ")*N"},
        {"part keys ( C4:3 )*2 |\n", 7, "bar holds 6 beats"},
    };
    for (const auto& c : cases) {
        try {
            ParseScore(std::string(kHeader) + c.body, "t.score");
            // Reached only when ParseScore returns normally, which is itself the failure.
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const ScoreError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("t.score:" + std::to_string(c.line) + ":"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

// These texts do not use kHeader, because it already supplies a valid clip and folder.
TEST(ParseScoreTest, ClipAndFolderAreRequired) {
    EXPECT_THROW(ParseScore("folder SE\ninstrument k kick\npart k x\n", "t"), ScoreError);
    EXPECT_THROW(ParseScore("clip a\nfolder MUSIC\n", "t"), ScoreError);
    EXPECT_THROW(ParseScore("clip a\nfolder SE\n", "t"), ScoreError);  // no parts
}

}  // namespace
}  // namespace audiosynth
