// What reaches the disk: the WAV bytes and the build stamp.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Stamp.h"
#include "Wav.h"

namespace audiosynth {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh directory and deletes it with its contents afterwards. The aliases below
// reuse it under separate suite names.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and pattern
        // holds the real path only after the call.
        std::string pattern = (fs::temp_directory_path() / "audiosynth-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // test hashes it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    fs::path dir_;
};

using WavTest = TempDir;

uint32_t U32(const std::string& b, size_t at) {
    // The uint8_t casts stop bytes from 0x80 up sign-extending, and the top byte is widened to
    // unsigned before its shift could reach an int's sign bit.
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
int16_t S16(const std::string& b, size_t at) { return static_cast<int16_t>(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

TEST_F(WavTest, WritesStereoPcmWithRoundingAndClamping) {
    Audio audio;
    // Three frames of two channels at 2 bytes each make the 12 data bytes expected below.
    audio.channels = {{0.5f, -1.5f, 1.0f}, {-0.5f, 2.0f, 0.4f / 32767.0f}};
    const fs::path file = dir_ / "a.wav";
    ASSERT_TRUE(WriteWav(audio, file));
    EXPECT_FALSE(fs::exists(dir_ / "a.wav.tmp"));
    std::ifstream in(file, std::ios::binary);
    const std::string b(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(U32(b, 4), 36u + 12u);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(b, 20) & 0xFFFF, 1u);          // PCM
    EXPECT_EQ(U32(b, 20) >> 16, 2u);             // channels
    EXPECT_EQ(U32(b, 24), 44100u);               // rate
    EXPECT_EQ(U32(b, 28), 44100u * 4u);          // bytes per second
    // One read covers two 16-bit fields: the low half is the block align, the high half the bits
    // per sample.
    EXPECT_EQ(U32(b, 32), 4u | (16u << 16));     // block align, bits
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(U32(b, 40), 12u);
    // 0.5 scales to 16383.5, which rounds away from zero to 16384; 0.4 of a step rounds to 0.
    const int16_t expected[] = {16384, -16384, -32768, 32767, 32767, 0};  // interleaved L R
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(S16(b, 44 + 2 * i), expected[i]) << i;
}

using StampTest = TempDir;

TEST_F(StampTest, FingerprintFollowsContentNamesAndVersion) {
    Write("a.score", "clip a");
    Write("b.score", "clip b");
    const std::vector<fs::path> files{dir_ / "a.score", dir_ / "b.score"};
    const uint64_t base = HashInputs("v1", files);
    EXPECT_EQ(HashInputs("v1", files), base);
    EXPECT_NE(HashInputs("v2", files), base);
    Write("b.score", "clip c");
    EXPECT_NE(HashInputs("v1", files), base);
    // Rewriting the old text must restore the old hash, so file times may not count.
    Write("b.score", "clip b");
    EXPECT_EQ(HashInputs("v1", files), base);
    // Content and order stay the same here, so only the name can change the hash.
    fs::rename(dir_ / "b.score", dir_ / "c.score");
    EXPECT_NE(HashInputs("v1", {dir_ / "a.score", dir_ / "c.score"}), base);
    EXPECT_THROW(HashInputs("v1", {dir_ / "missing.score"}), std::runtime_error);
}

TEST_F(StampTest, StampRoundTripsAndRejectsJunk) {
    EXPECT_FALSE(ReadStamp(dir_ / "none"));
    // The top bit is set, so the round trip covers the full unsigned 64-bit range.
    ASSERT_TRUE(WriteStamp(dir_ / "s", 0xFEDCBA9876543210ull));
    EXPECT_EQ(ReadStamp(dir_ / "s"), 0xFEDCBA9876543210ull);
    Write("junk", "not-a-hash\n");
    EXPECT_FALSE(ReadStamp(dir_ / "junk"));
}

}  // namespace
}  // namespace audiosynth
