// The engine's audio module and the development overlay layer, on the
// headless backends: clips read from their headers, sources that keep their
// state and report it to the service, one-shot gains, and overlay drawers
// that go with their owner.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/headless/Harness.h"
#include "engine/backends/headless/HeadlessAudio.h"
#include "engine/backends/headless/HeadlessDevGui.h"
#include "engine/core/Assets.h"
#include "engine/core/Object.h"

namespace {

using engine::HeadlessAudio;
namespace fs = std::filesystem;

// Drives clips, audio sources and overlay drawers through a headless engine and checks what its
// services recorded. SetUp adds the asset root and installs the audio service before a test
// creates a source; the engine owns the service, and `audio` merely points to it. A test then acts
// on a source, lets time pass through `h`, and reads events, loads and held clips back from
// `audio`. Clip files written by the tests go to temporary folders and are read directly, without
// the asset roots. The overlay test at the end builds its own harness and needs no audio.
struct AudioTest : ::testing::Test {
    engine::Harness h;
    HeadlessAudio* audio = nullptr;
    void SetUp() override {
        h.engine.GetAssets().AddRoot(ZV_ASSET_DIR);
        audio = &h.engine.SetService(std::make_unique<HeadlessAudio>());
    }
    engine::AudioClip Clip(const char* path) { return engine::LoadAudioClip(h.engine.GetAssets(), path); }
};

TEST_F(AudioTest, ClipsAreNamedAfterTheirFileAndKnowTheirLength) {
    engine::AudioClip tap = Clip("Audio/SE/tap0");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap.name, "tap0");
    EXPECT_EQ(tap.sampleRate, 44100);
    EXPECT_NEAR(tap.lengthSeconds, 0.085, 0.001);
    EXPECT_FALSE(Clip("Audio/SE/nothing"));
    EXPECT_FALSE(Clip(""));
    // Two separate loads of one path compare equal, so equality does not depend on sharing one
    // clip object.
    EXPECT_EQ(tap, Clip("Audio/SE/tap0"));
    EXPECT_FALSE(tap == Clip("Audio/SE/tap"));

    std::vector<std::string> names;
    for (auto& c : engine::LoadAudioClips(h.engine.GetAssets(), "Audio/BGM")) names.push_back(c.name);
    // The comparison includes the order: bgm_main has to come before bgm_top.
    EXPECT_EQ(names, (std::vector<std::string>{"bgm_main", "bgm_top"}));
    EXPECT_TRUE(engine::LoadAudioClips(h.engine.GetAssets(), "Audio/None").empty());
}

TEST_F(AudioTest, AFileThatIsNotAWaveGivesNoClip) {
    fs::path dir = fs::temp_directory_path() / "zv_audio_test";
    fs::create_directories(dir);
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literals; a plain C string would end at the
    // first one. The rows are an empty file, a header cut short, a wave with a data chunk but no
    // format chunk, and plain text.
    for (const std::string& bytes : {""s, "RIFF"s, "RIFF\x10\0\0\0WAVEdata\0\0\0\0"s, "not a sound, just text"s}) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the clip is read. Opening it again empties the file, which lets every row share one
        // name.
        std::ofstream(dir / "bad.wav", std::ios::binary) << bytes;
        EXPECT_FALSE(engine::AudioClipFromFile((dir / "bad.wav").string())) << bytes;
    }
    fs::remove_all(dir);
}

// One Ogg page: its 27-byte header with `granule`, one segment of `packet`.
std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page += '\0';  // version
    page += '\0';  // header type
    // Lowest byte first: a granule of 96000 (0x17700) is written as 00 77 01 and five zero bytes.
    for (int i = 0; i < 8; ++i) page += static_cast<char>(granule >> (8 * i));
    page += std::string(12, '\0');  // serial, sequence, checksum (not read)
    page += '\1';
    // The segment table is this single length byte, so a packet must stay below 255 bytes; 255
    // would mean that the packet goes on in another segment. The longest packet built here has 30.
    page += static_cast<char>(packet.size());
    return page + packet;
}

TEST_F(AudioTest, AnOggVorbisClipKnowsItsRateAndLengthFromItsFirstAndLastPages) {
    using namespace std::string_literals;
    auto ident = [](uint32_t rate) {
        // The packet that opens a Vorbis stream: 7 bytes of type and name, 4 of version, the
        // channel count 2, the rate lowest byte first, and 14 zero bytes for the remaining fields,
        // 30 in all.
        std::string p = "\x01vorbis"s + std::string(4, '\0') + "\x02"s;
        for (int i = 0; i < 4; ++i) p += static_cast<char>(rate >> (8 * i));
        return p + std::string(14, '\0');
    };
    struct Case {
        const char* what;
        std::string bytes;
        int rate;        // 0: no clip
        float seconds;
    };
    // The length is the last page's granule divided by the rate: 96000 / 48000 = 2 s. In the
    // second row the first audio page would give 44100 / 44100 = 1 s, the last gives 441000 /
    // 44100 = 10 s. The cut row keeps 30 of its page's 58 bytes, so only 2 bytes of the packet are
    // left.
    const Case cases[] = {
        {"two seconds at 48 kHz", OggPage(0, ident(48000)) + OggPage(50000, "audio") + OggPage(96000, "end"), 48000, 2.0f},
        {"the length from the last page, not the first audio page",
         OggPage(0, ident(44100)) + OggPage(44100, "a") + OggPage(441000, "z"), 44100, 10.0f},
        {"only the headers: no audio", OggPage(0, ident(44100)), 0, 0},
        {"a stream that is not Vorbis", OggPage(0, "\x80theora"s + std::string(20, '\0')) + OggPage(100, "x"), 0, 0},
        {"cut off in its first page", OggPage(0, ident(44100)).substr(0, 30), 0, 0},
        {"not Ogg at all", "OggT"s + std::string(60, 'x'), 0, 0},
    };
    fs::path dir = fs::temp_directory_path() / "zv_audio_ogg_test";
    fs::create_directories(dir);
    for (const Case& c : cases) {
        std::ofstream(dir / "clip.ogg", std::ios::binary) << c.bytes;
        engine::AudioClip clip = engine::AudioClipFromFile((dir / "clip.ogg").string());
        EXPECT_EQ(static_cast<bool>(clip), c.rate != 0) << c.what;
        // A refused row has been checked in full by the line above and has no name or length to
        // compare.
        if (!clip) continue;
        EXPECT_EQ(clip.name, "clip") << c.what;
        EXPECT_EQ(clip.sampleRate, c.rate) << c.what;
        EXPECT_FLOAT_EQ(clip.lengthSeconds, c.seconds) << c.what;
    }
    fs::remove_all(dir);
}

TEST_F(AudioTest, ASourcePlaysStopsAndEndsWithItsClip) {
    engine::Object* o = h.engine.CreateObject("Speaker");
    auto& source = o->AddComponent<engine::AudioSource>();
    source.clip = Clip("Audio/SE/failed");  // 1.3 s
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    auto plays = audio->EventsOf(HeadlessAudio::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Speaker#0");
    EXPECT_EQ(plays[0].clip, "failed");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);

    h.RunSeconds(1.0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 1.0f, 0.02f);
    // This brings the total to 1.4 s, just past the clip's 1.3 s.
    h.RunSeconds(0.4);
    EXPECT_FALSE(source.IsPlaying()) << "a clip that does not loop ends";

    source.SetLoop(true);
    source.Play();
    // Longer than the clip, so a source still playing afterwards must have started it over.
    h.RunSeconds(2.0);
    EXPECT_TRUE(source.IsPlaying()) << "a looping clip goes on";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    // Volumes outside 0 to 1 are clamped to the nearer end; unlike a one-shot's scale, a negative
    // one becomes silence.
    source.SetVolume(3.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.Volume(), 0.0f);
}

TEST_F(AudioTest, OneShotsOverlapAndPlayAtTheirGain) {
    engine::Object* o = h.engine.CreateObject("Speaker");
    auto& source = o->AddComponent<engine::AudioSource>();
    engine::AudioClip tap = Clip("Audio/SE/tap0");
    struct Row {
        float scale, gain;
    };
    // Scales above 1 are capped, negative ones sound at their size.
    const Row rows[] = {{2.0f, 1.0f}, {-1.59f, 1.0f}, {1.0f, 1.0f}, {0.8f, 0.8f}, {-0.26f, 0.26f},
                        {0.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const Row& r : rows) source.PlayOneShot(tap, r.scale);
    auto shots = audio->EventsOf(HeadlessAudio::Kind::OneShot);
    ASSERT_EQ(shots.size(), std::size(rows));
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_FLOAT_EQ(shots[i].gain, rows[i].gain) << rows[i].scale;
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f) << "one-shots have no position";
    // Six frames are 0.1 s, a little more than the 0.085 s of the tap.
    h.RunFrames(6);
    EXPECT_FALSE(source.IsPlaying()) << "every one-shot is over after its length";
}

TEST_F(AudioTest, AClipIsLetGoAfterTenSecondsOfSilenceAndLoadedAgainWhenNextAsked) {
    engine::Object* o = h.engine.CreateObject("Speaker");
    auto& music = o->AddComponent<engine::AudioSource>();
    auto& effects = o->AddComponent<engine::AudioSource>();
    music.clip = Clip("Audio/BGM/bgm_top");
    music.SetLoop(true);
    music.Play();
    effects.PlayOneShot(Clip("Audio/SE/failed"), 1);  // 1.3 s
    effects.PlayOneShot(Clip("Audio/SE/tap0"), 1);    // 0.085 s
    using Names = std::vector<std::string>;
    auto loads = [&] {
        Names names;
        // The list grows by one for each load, so a clip played again while still held must not
        // appear twice.
        for (const HeadlessAudio::Load& l : audio->Loads()) names.push_back(l.clip);
        return names;
    };
    EXPECT_EQ(audio->HeldClips(), (Names{"bgm_top", "failed", "tap0"}));

    // A tap heard again within the ten seconds is the one already held.
    h.RunSeconds(5);
    // This moves the tap's end to about 5.1 s and its release to about 15.1 s. The other effect,
    // which ended at 1.3 s, is due at 11.3 s, so the checks at 11, 12 and 16.5 s fall on either
    // side of both.
    effects.PlayOneShot(Clip("Audio/SE/tap0"), 1);
    h.RunSeconds(6);  // 11 s: the wrong-answer sound ended 9.7 s ago, the tap 5.9 s ago
    EXPECT_EQ(audio->HeldClips(), (Names{"bgm_top", "failed", "tap0"}));
    h.RunSeconds(1);
    EXPECT_EQ(audio->HeldClips(), (Names{"bgm_top", "tap0"}));
    h.RunSeconds(4.5);
    EXPECT_EQ(audio->HeldClips(), (Names{"bgm_top"})) << "music is held as long as it plays";
    EXPECT_EQ(loads(), (Names{"bgm_top", "failed", "tap0"}));

    // Asked for again, a clip let go is loaded in the frame that asks and sounds from it.
    music.Stop();
    effects.PlayOneShot(Clip("Audio/SE/failed"), 1);
    EXPECT_EQ(loads(), (Names{"bgm_top", "failed", "tap0", "failed"}));
    // The load and the one-shot carry the same frame number, so the sound was not put off to a
    // later frame.
    EXPECT_EQ(audio->Loads().back().frame, audio->EventsOf(HeadlessAudio::Kind::OneShot).back().frame);
    EXPECT_TRUE(effects.IsPlaying());

    // Music that stopped goes like any other clip.
    h.RunSeconds(10.1);
    // Music has now been silent for 10.1 s and is gone. The effect started at the same moment but
    // sounded for 1.3 s, so its silence has lasted only 8.8 s.
    EXPECT_EQ(audio->HeldClips(), (Names{"failed"}));
    // 11.4 s after the restart, just past the effect's release at 1.3 + 10 = 11.3 s.
    h.RunSeconds(1.3);
    EXPECT_TRUE(audio->HeldClips().empty());
}

TEST_F(AudioTest, WhatASourcePlaysIsCutOffWithItsObject) {
    engine::Object* o = h.engine.CreateObject("Speaker");
    auto& source = o->AddComponent<engine::AudioSource>();
    source.clip = Clip("Audio/BGM/bgm_top");
    source.Play();
    ASSERT_EQ(audio->Sources().size(), 1u);
    h.engine.Destroy(o);
    // Destroy takes effect at the end of a frame, so the source is still listed until one has run.
    h.RunFrames(1);
    EXPECT_TRUE(audio->Sources().empty());
    EXPECT_EQ(audio->EventsOf(HeadlessAudio::Kind::Destroy).size(), 1u);
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipOnceAndWithoutServiceAllStaysSilent) {
    engine::Object* o = h.engine.CreateObject("Speaker");
    // The object is inactive while the component is added, which leaves time to set the clip
    // before the first activation starts it.
    o->SetActive(false);
    auto& source = o->AddComponent<engine::AudioSource>();
    source.clip = Clip("Audio/BGM/bgm_top");
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    // The second activation must not start the clip again.
    EXPECT_EQ(audio->EventsOf(HeadlessAudio::Kind::Play).size(), 1u);

    // This harness gets no audio service, so the calls below have nothing to play on and must
    // simply do nothing.
    engine::Harness silent;
    engine::Object* mute = silent.engine.CreateObject("Mute");
    auto& quiet = mute->AddComponent<engine::AudioSource>();
    quiet.clip = source.clip;
    quiet.Play();
    quiet.PlayOneShot(source.clip, 2.0f);
    EXPECT_FALSE(quiet.IsPlaying());
    EXPECT_EQ(quiet.Time(), 0.0f);
}

// ---- the development overlay layer ----

class Panel : public engine::Component {
public:
    // The first button adds 1 and the second 10, so the sum tells which of the two equal labels
    // took a click.
    int clicks = 0;
    void Draw(engine::DevGui& g) {
        g.Box({10, 10, 200, 100}, "Panel");
        g.Label({20, 30, 100, 20}, "hello");
        if (g.Button({20, 60, 40, 20}, "Go")) ++clicks;
        if (g.Button({70, 60, 40, 20}, "Go")) clicks += 10;
    }
};

TEST(DevGuiTest, RecordsItemsClicksByLabelAndDropsDrawersWithTheirOwner) {
    engine::Harness h;
    auto& gui = h.engine.SetService(std::make_unique<engine::HeadlessDevGui>());
    engine::Object* o = h.engine.CreateObject("Panel");
    auto& panel = o->AddComponent<Panel>();
    // The lambda holds a plain reference to the panel, so it must not be called once the panel is
    // gone; registering it with the panel as owner ties the two together.
    gui.Add(panel, [&panel](engine::DevGui& g) { panel.Draw(g); });
    h.RunFrames(1);
    ASSERT_EQ(gui.Items().size(), 4u);
    EXPECT_EQ(gui.Items()[0].kind, engine::HeadlessDevGui::Kind::Box);
    EXPECT_EQ(gui.Items()[0].rect, (engine::DevRect{10, 10, 200, 100}));
    EXPECT_EQ(gui.Texts(engine::HeadlessDevGui::Kind::Label), std::vector<std::string>{"hello"});

    // The index counts equal labels from 0, so 1 is the second "Go". The click is kept until the
    // next frame draws the buttons.
    gui.Click("Go", 1);
    h.RunFrames(1);
    EXPECT_EQ(panel.clicks, 10) << "the second button labelled Go";
    h.RunFrames(1);
    EXPECT_EQ(panel.clicks, 10) << "a click lands once";
    gui.Click("Missing");
    // Whether a label exists is known only after a frame has drawn its items, so the miss is read
    // after this one.
    h.RunFrames(1);
    EXPECT_TRUE(gui.LastClickMissed());

    h.engine.Destroy(o);
    // The first frame ends with the panel's destruction; the second is drawn without it.
    h.RunFrames(2);
    EXPECT_TRUE(gui.Items().empty());
    EXPECT_EQ(gui.DrawerCount(), 0u);
}

}  // namespace
