// The game's sound: the music player with its cross-fades and debug overlay,
// the effect player with its voices, and the sound switch, on the headless
// engine with the built clips.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "audio/AudioClipInfo.h"
#include "audio/BgmManager.h"
#include "audio/NewtonMethod.h"
#include "audio/SEConst.h"
#include "audio/SoundControl.h"
#include "data/Const.h"
#include "engine/audio/AudioListener.h"
#include "engine/backends/headless/Harness.h"
#include "engine/backends/headless/HeadlessAudio.h"
#include "engine/backends/headless/HeadlessDevGui.h"
#include "engine/core/Assets.h"
#include "engine/core/Object.h"
#include "engine/store/MemoryStore.h"

namespace {

using engine::HeadlessAudio;
using Kind = HeadlessAudio::Kind;
using GuiKind = engine::HeadlessDevGui::Kind;

// The two music sources as the backend names them.
constexpr const char* kFirst = "BgmManager#0";
constexpr const char* kSecond = "BgmManager#1";

/// A headless game with the music player in a first scene ("Home") and an
/// empty second one ("Other"), with the built clips.
struct SoundTest : ::testing::Test {
    engine::Harness h;
    // Borrowed pointers: the engine owns the store, the sound backend and the overlay, so these
    // are good only while h lives and the services are not replaced.
    engine::MemoryStore* store = nullptr;
    HeadlessAudio* audio = nullptr;
    engine::HeadlessDevGui* gui = nullptr;
    test::LogCapture log;
    // Read by Boot, so a test that wants no clips has to change it before booting.
    bool withAssets = true;

    void SetUp() override {
        auto s = std::make_unique<engine::MemoryStore>();
        store = s.get();
        h.engine.SetStore(std::move(s));
        audio = &h.engine.SetService(std::make_unique<HeadlessAudio>());
        gui = &h.engine.SetService(std::make_unique<engine::HeadlessDevGui>());
        h.engine.RegisterScene("Home", [](engine::Engine& e) { e.CreateObject("BgmManager")->AddComponent<BgmManager>(); });
        h.engine.RegisterScene("Other", [](engine::Engine&) {});
    }
    // The clips' folder is added before the scene loads, so that the music player created there
    // finds its tracks. The one frame lets it start and draw its overlay.
    void Boot() {
        if (withAssets) h.engine.GetAssets().AddRoot(ZV_ASSET_DIR);
        h.engine.LoadSceneNow("Home");
        h.RunFrames(1);
    }
    BgmManager& Bgm() { return *BgmManager::Instance(); }
    // A missing source fails the test but not the process: the caller gets an empty state to read.
    // The static keeps that reference valid after the return.
    const HeadlessAudio::SourceState& Src(const char* name) {
        const HeadlessAudio::SourceState* s = audio->FindSource(name);
        EXPECT_NE(s, nullptr) << name;
        static HeadlessAudio::SourceState none;
        return s ? *s : none;
    }
    /// The clip names of every Play request, in order, as "source:clip".
    std::vector<std::string> Plays() {
        std::vector<std::string> out;
        for (auto& e : audio->EventsOf(Kind::Play)) out.push_back(e.source + ":" + e.clip);
        return out;
    }
    std::vector<float> OneShotScales() {
        std::vector<float> out;
        for (auto& e : audio->EventsOf(Kind::OneShot)) out.push_back(e.scale);
        return out;
    }
};

// ---------------------------------------------------------------- music

TEST_F(SoundTest, ThePlayerHasTwoSilentLoopingSourcesTheTracksAndAListener) {
    Boot();
    BgmManager& bgm = Bgm();
    ASSERT_EQ(bgm.AudioSources().size(), 2u);
    for (engine::AudioSource* s : bgm.AudioSources()) {
        EXPECT_EQ(s->Volume(), 0.0f);
        EXPECT_TRUE(s->Loop());
        EXPECT_FALSE(s->IsPlaying());
    }
    ASSERT_EQ(bgm.AudioClipDict().size(), 2u);
    EXPECT_EQ(bgm.AudioClipDict()[0].first, "bgm_main");
    EXPECT_EQ(bgm.AudioClipDict()[1].first, "bgm_top");
    EXPECT_EQ(bgm.CurrentAudioSource(), nullptr);
    // With nothing current, the spare source is the first one, which is why the first Play lands
    // on #0.
    EXPECT_EQ(bgm.SubAudioSource(), bgm.AudioSources()[0]);
    EXPECT_NE(bgm.GetObject().GetComponent<engine::AudioListener>(), nullptr);
}

TEST_F(SoundTest, TheFirstPlayerIsKeptAndLaterCopiesGo) {
    Boot();
    BgmManager* first = &Bgm();
    Bgm().Play("bgm_top");
    h.engine.LoadScene("Other");
    h.RunFrames(1);
    EXPECT_EQ(BgmManager::Instance(), first);
    h.engine.LoadScene("Home");
    // One frame for the scene change and one more for the second player to go.
    h.RunFrames(2);
    EXPECT_EQ(h.engine.FindObjectsOfType<BgmManager>().size(), 1u);
    EXPECT_EQ(BgmManager::Instance(), first);
    EXPECT_TRUE(first->CurrentAudioSource()->IsPlaying()) << "the music goes on across scenes";
    // Still the single request from before the changes: the track was carried over, not started
    // again.
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(SoundTest, WithoutAPlayerInstanceLogsIsNothing) {
    h.engine.LoadSceneNow("Other");
    EXPECT_EQ(BgmManager::Instance(), nullptr);
    EXPECT_TRUE(log.HasError("BgmManageris nothing"));
}

// The fade runs from 0 to 1 in 2 s, 120 frames. After 60 the volume is 0.5; after 119 it is about
// 0.99; frame 120 passes the end and sets the target itself, so the last check needs no tolerance.
TEST_F(SoundTest, AFadeInIsHalfWayAtHalfTimeAndExactlyOnTargetAfterIt) {
    Boot();
    Bgm().Play("bgm_top");
    EXPECT_EQ(Plays(), std::vector<std::string>{std::string(kFirst) + ":bgm_top"});
    EXPECT_EQ(Bgm().CurrentAudioSource(), Bgm().AudioSources()[0]);
    h.RunFrames(60);  // 1.00000002 s
    EXPECT_NEAR(Src(kFirst).volume, 0.5f, 1e-6f);
    h.RunFrames(59);  // 1.98 s: still fading
    EXPECT_LT(Src(kFirst).volume, 1.0f);
    h.RunFrames(1);   // the first step after 2 s
    EXPECT_EQ(Src(kFirst).volume, 1.0f);
}

TEST_F(SoundTest, ATrackChangeCrossFadesBothSourcesAtOnce) {
    Boot();
    Bgm().Play("bgm_top");
    // Longer than the 2 s fade, so the old track starts the cross-fade from exactly 1.
    h.RunSeconds(2.5);
    Bgm().Play("bgm_main");
    EXPECT_EQ(Bgm().CurrentAudioSource(), Bgm().AudioSources()[1]);
    h.RunFrames(60);
    EXPECT_NEAR(Src(kFirst).volume, 0.5f, 1e-5f);
    EXPECT_NEAR(Src(kSecond).volume, 0.5f, 1e-5f);
    // 121 frames since the change, one past the 2 s, so both fades have finished.
    h.RunFrames(61);
    EXPECT_FALSE(Src(kFirst).playing) << "the old track stops when faded out";
    EXPECT_EQ(Src(kFirst).volume, 0.0f);
    EXPECT_TRUE(Src(kSecond).playing);
    EXPECT_EQ(Src(kSecond).volume, 1.0f);
    EXPECT_EQ(Src(kSecond).clip, "bgm_main");
}

TEST_F(SoundTest, ACrossFadeRatioOfZeroStartsTheNewTrackWhenTheOldHasFaded) {
    Boot();
    // A ratio of 0 puts the whole 2 s fade time before the fade-in, and this holds even when no
    // old track is playing. At the default of 1 the new track starts inside the Play call.
    Bgm().CrossFadeRatio = 0.0f;
    Bgm().Play("bgm_top");
    EXPECT_TRUE(Plays().empty()) << "the fade-in waits out the delay";
    h.RunSeconds(2.0);
    h.RunFrames(1);
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(Src(kFirst).playing);
}

TEST_F(SoundTest, TheCurrentTrackIsNotRestarted) {
    Boot();
    Bgm().Play("bgm_top");
    h.RunSeconds(1);
    Bgm().Play("bgm_top");
    h.RunSeconds(1.5);
    // 2.5 s in all, though only 1.5 s since the second Play: a full volume shows that the first
    // fade ran on undisturbed. One begun anew from 0.5 would be at 0.875.
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Src(kFirst).volume, 1.0f);
    EXPECT_FALSE(Src(kSecond).playing);
}

TEST_F(SoundTest, AfterStopTheSameTrackStaysSilentAndAnotherCrossFades) {
    Boot();
    Bgm().Play("bgm_top");
    h.RunSeconds(2.5);
    Bgm().Stop();
    EXPECT_EQ(Bgm().CurrentAudioSource(), Bgm().AudioSources()[0]) << "Stop keeps the current source";
    h.RunSeconds(1);
    // The stopped track is still the current one, so asking for it by name counts as a repeat and
    // changes nothing. The fade-out goes on and ends within the 2.5 s.
    Bgm().Play("bgm_top");
    h.RunSeconds(1.5);
    EXPECT_FALSE(Src(kFirst).playing);
    EXPECT_FALSE(Src(kSecond).playing);
    EXPECT_EQ(Plays().size(), 1u);

    Bgm().Play("bgm_main");
    h.RunSeconds(2.1);
    EXPECT_TRUE(Src(kSecond).playing);
    EXPECT_EQ(Src(kSecond).clip, "bgm_main");
    EXPECT_EQ(Src(kSecond).volume, 1.0f);
}

TEST_F(SoundTest, AfterStopImmediatelyPlayStartsOnTheFirstSourceFromItsVolume) {
    Boot();
    Bgm().Play("bgm_top");
    h.RunSeconds(2.5);
    Bgm().Play("bgm_main");
    h.RunFrames(60);  // both at 0.5
    // No source is current after this, yet both keep the volume they had. The next Play therefore
    // takes the first source and fades in from 0.5, not from 0.
    Bgm().StopImmediately();
    EXPECT_EQ(Bgm().CurrentAudioSource(), nullptr);
    EXPECT_FALSE(Src(kFirst).playing);
    EXPECT_FALSE(Src(kSecond).playing);
    EXPECT_NEAR(Src(kFirst).volume, 0.5f, 1e-5f) << "volumes are left as they are";
    h.RunSeconds(1);
    EXPECT_NEAR(Src(kSecond).volume, 0.5f, 1e-5f) << "the fades ended with the stop";

    // Only what follows the stop may be in the list, or the last loop would meet the second
    // source's older events.
    audio->ClearEvents();
    Bgm().Play("bgm_main");
    EXPECT_EQ(Plays(), std::vector<std::string>{std::string(kFirst) + ":bgm_main"});
    EXPECT_NEAR(audio->EventsOf(Kind::Play)[0].volume, 0.5f, 1e-5f);
    // 30 frames are 0.5 s, a quarter of the 2 s fade: 0.5 + 0.25 * (1 - 0.5) = 0.625.
    h.RunFrames(30);
    EXPECT_NEAR(Src(kFirst).volume, 0.625f, 1e-5f) << "a quarter of the way from 0.5 to 1";
    h.RunSeconds(2);
    for (auto& e : audio->Events()) EXPECT_NE(e.source, kSecond) << "no fade-out on the other source";
}

TEST_F(SoundTest, AStopReplacesTheFadeOutUnderWaySoStopImmediatelyEndsEveryFade) {
    Boot();
    Bgm().Play("bgm_top");
    h.RunSeconds(2.5);
    Bgm().Stop();
    // The two fade-outs would end 1.5 s and 2 s after the new Play, so 3 s is enough to catch
    // either of them stopping the track.
    h.RunSeconds(0.5);
    Bgm().Stop();  // the first fade-out must not live on beside this one
    Bgm().StopImmediately();
    Bgm().Play("bgm_top");
    h.RunSeconds(3);  // past the end of both fade-outs
    EXPECT_TRUE(Src(kFirst).playing) << "a forgotten fade-out stopped the new track";
    EXPECT_EQ(Src(kFirst).volume, 1.0f);
}

TEST_F(SoundTest, ASecondPlayDuringACrossFadeSwapsTheFadesFromWhereTheyAre) {
    Boot();
    Bgm().Play("bgm_top");
    h.RunSeconds(2.5);
    Bgm().Play("bgm_main");  // first fades out, second fades in
    h.RunFrames(30);         // first at 0.75, second at 0.25
    // Copied as numbers, because the later expectations start from the volumes at the moment of
    // the swap.
    const float firstAt = Src(kFirst).volume, secondAt = Src(kSecond).volume;
    EXPECT_NEAR(firstAt, 0.75f, 1e-5f);
    EXPECT_NEAR(secondAt, 0.25f, 1e-5f);
    audio->ClearEvents();
    Bgm().Play("bgm_top");
    EXPECT_EQ(Bgm().CurrentAudioSource(), Bgm().AudioSources()[0]);
    EXPECT_EQ(Plays(), std::vector<std::string>{std::string(kFirst) + ":bgm_top"});
    // Each fade takes its full 2 s from where it starts, however short the way. Half-way, the
    // first is at 0.75 + 0.5 * 0.25 = 0.875 and the second at 0.25 * 0.5 = 0.125.
    h.RunFrames(60);
    EXPECT_NEAR(Src(kFirst).volume, firstAt + 0.5f * (1 - firstAt), 1e-5f);
    EXPECT_NEAR(Src(kSecond).volume, secondAt * 0.5f, 1e-5f);
    h.RunSeconds(1.1);
    EXPECT_EQ(Src(kFirst).volume, 1.0f);
    EXPECT_FALSE(Src(kSecond).playing);
}

TEST_F(SoundTest, AnUnknownTrackIsLoggedByNameAndChangesNothing) {
    Boot();
    Bgm().Play("bgm_top");
    h.RunSeconds(2.5);
    audio->ClearEvents();
    Bgm().Play("xxx");
    EXPECT_TRUE(log.HasError("BGM名[xxx]が見つかりません。"));
    h.RunSeconds(1);
    EXPECT_TRUE(audio->Events().empty());
    EXPECT_EQ(Bgm().CurrentAudioSource()->clip.name, "bgm_top");
}

TEST_F(SoundTest, WithSoundOffPlayIsIgnoredButStopsStillAct) {
    Boot();
    Bgm().Play("bgm_top");
    h.RunSeconds(2.5);
    // 1 stands for sound off. Play heeds it and Stop does not, so music already sounding can still
    // be faded out.
    store->SetInt(std::string(Const::SOUND_CONFIG), 1);
    Bgm().Play("bgm_main");
    EXPECT_EQ(Plays().size(), 1u);
    Bgm().Stop();
    h.RunSeconds(2.1);
    EXPECT_FALSE(Src(kFirst).playing);
}

// ---------------------------------------------------------------- the overlay

TEST_F(SoundTest, TheOverlayListsTheTracksAndPlaysAndStopsThem) {
    Boot();
    using R = engine::DevRect;
    // The items in the order they are drawn. Track rows begin at y = 100 and step by 25, so two
    // tracks put Stop at 150 and Stop Immediately at 175.
    std::vector<engine::HeadlessDevGui::Item> want = {
        {GuiKind::Box, R{10, 10, 200, 200}, "BGM Manager(Debug Mode)"},
        {GuiKind::Label, R{20, 30, 180, 20}, "Target Volume : 1.00"},
        {GuiKind::Label, R{20, 50, 180, 20}, "Time to Fade : 2.00"},
        {GuiKind::Label, R{20, 70, 180, 20}, "Crossfade Ratio : 1.00"},
        {GuiKind::Button, R{20, 100, 40, 20}, "Play"},
        {GuiKind::Label, R{70, 100, 1000, 20}, "[_] bgm_main"},
        {GuiKind::Button, R{20, 125, 40, 20}, "Play"},
        {GuiKind::Label, R{70, 125, 1000, 20}, "[_] bgm_top"},
        {GuiKind::Button, R{20, 150, 180, 20}, "Stop"},
        {GuiKind::Button, R{20, 175, 180, 20}, "Stop Immediately"},
    };
    ASSERT_EQ(gui->Items().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(gui->Items()[i].kind, want[i].kind) << i;
        EXPECT_EQ(gui->Items()[i].rect, want[i].rect) << i;
        EXPECT_EQ(gui->Items()[i].text, want[i].text) << i;
    }

    // The index counts the buttons of that text from 0, so 1 is the second track, bgm_top.
    gui->Click("Play", 1);
    h.RunFrames(2);
    EXPECT_EQ(Bgm().CurrentAudioSource()->clip.name, "bgm_top");
    auto labels = gui->Texts(GuiKind::Label);
    // Three setting labels come first, then one for each track: index 3 is bgm_main and 4 is
    // bgm_top.
    EXPECT_EQ(labels[4], "[X] bgm_top");
    gui->Click("Stop");
    h.RunSeconds(2.1);
    EXPECT_FALSE(Src(kFirst).playing);
    EXPECT_EQ(gui->Texts(GuiKind::Label)[4], "[X] bgm_top") << "still current after Stop";
    gui->Click("Stop Immediately");
    h.RunFrames(2);
    EXPECT_EQ(gui->Texts(GuiKind::Label)[4], "[_] bgm_top");

    Bgm().TargetVolume = 0.5f;
    Bgm().TimeToFade = 1.25f;
    h.RunFrames(1);
    EXPECT_EQ(gui->Texts(GuiKind::Label)[0], "Target Volume : 0.50");
    EXPECT_EQ(gui->Texts(GuiKind::Label)[1], "Time to Fade : 1.25");
    Bgm().DebugMode = false;
    h.RunFrames(1);
    EXPECT_TRUE(gui->Items().empty());
}

TEST_F(SoundTest, WithoutTracksTheOverlaySaysSo) {
    withAssets = false;
    Boot();
    ASSERT_EQ(gui->Items().size(), 2u);
    EXPECT_EQ(gui->Items()[0].rect, (engine::DevRect{10, 10, 200, 50}));
    EXPECT_EQ(gui->Items()[0].text, "BGM Manager(Debug Mode)");
    EXPECT_EQ(gui->Items()[1].rect, (engine::DevRect{10, 35, 80, 20}));
    EXPECT_EQ(gui->Items()[1].text, "Audio clips not found.");
}

// ---------------------------------------------------------------- effects

TEST(NewtonMethodTest, StopsWithinToleranceOrAfterTheLastStep) {
    int steps = 0;
    auto f = [](float x) { return x * x - 2.0f; };
    // The solver calls the derivative once per step, so counting here counts the steps.
    auto df = [&steps](float x) { ++steps; return 2.0f * x; };
    EXPECT_NEAR(NewtonMethod::run(f, df, 1.0f, 100), std::sqrt(2.0f), 1e-5f);
    steps = 0;
    EXPECT_EQ(NewtonMethod::run(f, df, 1.0f, 0), 1.0f);
    // One step from 1: 1 - (1 - 2) / 2 = 1.5. With no steps allowed the start value comes back as
    // it is.
    EXPECT_EQ(NewtonMethod::run(f, df, 1.0f, 1), 1.5f);
    EXPECT_EQ(steps, 1);
}

TEST(AudioClipInfoTest, TenVoicesFromTwoAlternateAndAddUpToOne) {
    int steps = 0;
    AudioClipInfo info("tap0", 10, 2.0f);
    // The factor p between neighbouring voices solves 1 + p + ... + p^9 = 1 / 2, so that ten
    // voices starting at 2.0 add up to 1. The root is negative, which makes the signs alternate.
    EXPECT_NEAR(info.attenuate, -0.796f, 1e-3f);
    // The solver from 0.9 settles after 8 steps.
    const float n = 10, inv = 0.5f;
    // The same equation in closed form, (1 - p^n) / (1 - p) = inv, solved again here only to count
    // the steps; the start of 0.9 keeps clear of p = 1, where the form divides by zero.
    NewtonMethod::run([&](float p) { return (1 - std::pow(p, n)) / (1 - p) - inv; },
                      [&](float p) {
                          ++steps;
                          return (1 - std::pow(p, n)) / (1 - p) / (1 - p) - n * std::pow(p, n - 1) / (1 - p);
                      },
                      0.9f, 100);
    EXPECT_EQ(steps, 8);

    const float want[] = {2.0f, -1.59f, 1.27f, -1.01f, 0.80f, -0.64f, 0.51f, -0.40f, 0.32f, -0.26f};
    ASSERT_EQ(info.stockList.size(), 10u);
    float sum = 0;
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(info.stockList.at(k).index, k);
        // The wanted values are rounded to two places, up to 0.005 off, hence the tolerance. Voice
        // k is 2 * p^k: 2 * -0.796 = -1.59, then 1.27.
        EXPECT_NEAR(info.stockList.at(k).volume, want[k], 0.006f) << k;
        sum += info.stockList.at(k).volume;
    }
    EXPECT_NEAR(sum, 1.0f, 1e-4f);
    EXPECT_TRUE(info.playingList.empty());
    EXPECT_TRUE(AudioClipInfo("none", 0, 2.0f).stockList.empty());
}

TEST(AudioClipInfoTest, AVoiceIsFreeWhenItsTimeReachesExactlyZero) {
    AudioClipInfo info("tap0", 10, 2.0f);
    // The times are sums of powers of two, which a float holds exactly, so voice 0 reaches 0 and
    // not a tiny remainder: 0.5 - 0.25 - 0.25. Voice 1 still has 0.25 left.
    ASSERT_EQ(info.TakeVoice(0.5f)->index, 0);
    ASSERT_EQ(info.TakeVoice(0.75f)->index, 1);
    info.FreeVoices(0.25f);
    EXPECT_EQ(info.playingList.size(), 2u);
    info.FreeVoices(0.25f);  // voice 0 at exactly 0
    ASSERT_EQ(info.playingList.size(), 1u);
    EXPECT_EQ(info.playingList[0].index, 1);
    // The freed voice is first in the stock again, as that is ordered by index.
    EXPECT_EQ(info.stockList.begin()->first, 0);
    EXPECT_EQ(info.stockList.size() + info.playingList.size(), 10u);
}

TEST_F(SoundTest, ThePlayerIsMadeOnFirstUseWithFiveEffects) {
    Boot();
    SoundControl* s = SoundControl::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SoundControl::Instance(), s);
    EXPECT_EQ(s->GetObject().Name(), "SoundControl");
    EXPECT_NE(SoundControl::Source(), nullptr);
    std::vector<std::string> names;
    for (auto& [name, info] : s->AudioClips()) {
        names.push_back(name);
        EXPECT_EQ(info.maxSENum, 10);
        EXPECT_EQ(info.initVolume, 2.0f);
        EXPECT_EQ(info.resourceName, name);
        EXPECT_FALSE(info.clip) << "looked up on first play";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"failed", "success", "tap", "tap0", "tousen"}));
    EXPECT_EQ(s->getAudioClip("success").name, "success");
    EXPECT_FALSE(s->getAudioClip("Success")) << "names match exactly";
}

TEST_F(SoundTest, ElevenQuickTapsSoundTenVoicesAndDropTheLast) {
    Boot();
    SoundControl* s = SoundControl::Instance();
    // The eleventh call answers true as well, although no voice is left for it; only the count of
    // requests shows that it was dropped.
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(s->playSE(SEConst::tap)) << i;
    const std::vector<float> scales = OneShotScales();
    ASSERT_EQ(scales.size(), 10u);
    const auto& voices = s->AudioClips().find("tap0")->second;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(scales[k], voices.playingList[k].volume) << k;
    EXPECT_EQ(scales[0], 2.0f);
    EXPECT_LT(scales[1], 0.0f);
    for (auto& e : audio->EventsOf(Kind::OneShot)) EXPECT_EQ(e.source, "SoundControl#0");

    h.RunFrames(1);  // a tap0 voice is held 8.5 ms: all free again
    EXPECT_TRUE(s->playSE(SEConst::tap));
    EXPECT_EQ(OneShotScales().back(), 2.0f);
}

TEST_F(SoundTest, VoiceZeroIsTakenFirstOnceFree) {
    Boot();
    SoundControl* s = SoundControl::Instance();
    s->playSE(SEConst::success);  // voice 0, held 0.26 s
    h.RunFrames(8);
    s->playSE(SEConst::success);  // voice 1, held until 0.39 s
    h.RunFrames(9);               // 0.28 s: voice 0 free, voice 1 busy
    s->playSE(SEConst::success);
    const auto scales = OneShotScales();
    ASSERT_EQ(scales.size(), 3u);
    EXPECT_EQ(scales[2], 2.0f);
    // Voice 1, still busy, and voice 0, taken again.
    EXPECT_EQ(s->AudioClips().find("success")->second.playingList.size(), 2u);
}

TEST_F(SoundTest, StopSeSilencesButFreesNoVoice) {
    Boot();
    SoundControl* s = SoundControl::Instance();
    s->playSE(SEConst::success);
    s->StopSE();
    EXPECT_FALSE(SoundControl::Source()->IsPlaying());
    // Voice 0 is still held, so this play takes the next one, whose scale is negative.
    s->playSE(SEConst::success);
    EXPECT_LT(OneShotScales().back(), 0.0f) << "voice 1";
}

TEST_F(SoundTest, TheSoundSwitchIsReadOnEveryCall) {
    Boot();
    SoundControl* s = SoundControl::Instance();
    const std::string key(Const::SOUND_CONFIG);
    struct Row {
        std::optional<int> value;
        bool on;
    };
    // The unset row has to come first, since nothing removes the value once it is written. Only a
    // missing value or 0 means on; the last row shows that the switch works back again without a
    // new player.
    const Row rows[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, false}, {-1, false}, {0, true}};
    for (const Row& r : rows) {
        if (r.value) store->SetInt(key, *r.value);
        const size_t before = audio->EventsOf(Kind::OneShot).size();
        EXPECT_EQ(s->isSoundEnabled(), r.on);
        EXPECT_EQ(s->playSE(SEConst::failed), r.on);
        EXPECT_EQ(audio->EventsOf(Kind::OneShot).size(), before + (r.on ? 1 : 0));
        h.RunSeconds(0.2);
    }
}

TEST_F(SoundTest, TheSwitchCallsStartAndStopTheMusic) {
    Boot();
    SoundControl* s = SoundControl::Instance();
    s->disableSoundConfig();
    EXPECT_EQ(store->GetInt(std::string(Const::SOUND_CONFIG)), 1);
    Bgm().Play("bgm_top");
    EXPECT_TRUE(Plays().empty());

    // Switching on starts the main music, not the track refused above.
    s->enableSoundConfig();
    EXPECT_EQ(store->GetInt(std::string(Const::SOUND_CONFIG)), 0);
    EXPECT_EQ(Bgm().CurrentAudioSource()->clip.name, "bgm_main");
    h.RunSeconds(2.1);
    // Switching off empties the current source at once, as StopImmediately does, with no fade to
    // wait for.
    s->disableSoundConfig();
    EXPECT_EQ(Bgm().CurrentAudioSource(), nullptr);
    EXPECT_FALSE(Src(kFirst).playing);
}

TEST_F(SoundTest, ASceneChangeBringsAFreshRegistry) {
    Boot();
    // Two voices are left busy, so the ten free ones and the scale of 2.0 below can only come from
    // a new registry.
    SoundControl::Instance()->playSE(SEConst::success);
    SoundControl::Instance()->playSE(SEConst::success);
    h.engine.LoadScene("Other");
    h.RunFrames(1);
    EXPECT_EQ(h.engine.FindObjectsOfType<SoundControl>().size(), 0u) << "the player went with its scene";
    SoundControl* fresh = SoundControl::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->AudioClips().find("success")->second.stockList.size(), 10u);
    fresh->playSE(SEConst::success);
    EXPECT_EQ(OneShotScales().back(), 2.0f);
}

TEST_F(SoundTest, MissingClipsAndUnknownEffectsArePassedOver) {
    withAssets = false;
    Boot();
    SoundControl* s = SoundControl::Instance();
    // True says only that sound is on. A missing clip and an unknown name both answer true and
    // request nothing.
    EXPECT_TRUE(s->playSE(SEConst::tap));
    EXPECT_TRUE(s->playSE("nothing"));
    EXPECT_TRUE(audio->EventsOf(Kind::OneShot).empty());
}

TEST_F(SoundTest, ADelayedEffectWaitsItsDelayOfGameTime) {
    Boot();
    SoundControl* s = SoundControl::Instance();
    s->StartRoutine(s->playDelayedSE(std::string(SEConst::success), 0.5f));
    // 29 frames are about 0.48 s, one short of the 0.5 s delay.
    h.RunFrames(29);
    EXPECT_TRUE(OneShotScales().empty());
    h.RunFrames(1);
    EXPECT_EQ(OneShotScales().size(), 1u);
}

TEST_F(SoundTest, ALoopedEffectBecomesTheSourcesOwnClip) {
    Boot();
    SoundControl* s = SoundControl::Instance();
    // Looping goes through the source's own Play and not a one-shot, so it is found among the Play
    // events.
    s->playSE(SEConst::tousen, true);
    EXPECT_TRUE(SoundControl::Source()->Loop());
    EXPECT_EQ(Plays(), std::vector<std::string>{"SoundControl#0:tousen"});
    h.RunSeconds(3);
    EXPECT_TRUE(SoundControl::Source()->IsPlaying());
}

}  // namespace
