// zelvantis-bench: prints one line per figure, "name value unit".
//
//   idle_frame_cpu_us  CPU time of one frame of an idle scene with a few
//                      hundred UI elements (headless engine)
//   scene_load_ms      loading that scene, up to its first laid-out frame
//   first_frame_ms     the game on SDL's software renderer: process start to
//                      its first presented frame
//   peak_rss_mb        the game's peak memory from start to the title screen
//   (and the figures of the scenes, the sound layer and the autoplay)
//   sound_frame_us     one frame of the sound layer (the effect player's voice
//                      step and the audio service's tick) with every voice of
//                      every effect busy (headless audio)
//   wrap_explanation_us  wrapping the longest case explanation into lines of
//                      twenty characters (phrase model, kinsoku, short last
//                      line), with a per-character width estimate, so that
//                      the figure is the breaker's own work
//
// Usage: zelvantis-bench [--game PATH]   (default: the zelvantis beside it)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AutoPlay.h"
#include "HeadlessGame.h"
#include "tests/support/StandInFont.h"
#include "audio/SoundControl.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "engine/backends/common/PictureProbe.h"
#include "engine/backends/headless/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/LineBreak.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace fs = std::filesystem;

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A menu-like screen: a grid of forty cards, each with a face, a number, a
// title and a mark, plus a header and buttons: about 300 elements.
void BuildBusyScene(engine::Engine& e) {
    engine::Object* canvas = ui::MakeCanvas(e, "Canvas");
    ui::MakePanel(canvas, "Background", style::Night);
    engine::Object* header = ui::MakeLabel(canvas, "Header", "事件ファイル", style::TitleSize, style::Brass);
    ui::Rect(header).Stretch({0, 0}, {1, 0}, {40, 40}, {-40, 120});
    for (int i = 0; i < 40; ++i) {
        engine::Object* card = ui::MakeButton(canvas, "Card" + std::to_string(i), "", style::Slate, style::LightText,
                                              [] {}, 24);
        ui::Rect(card).Place({0, 0}, {40.f + (i % 4) * 165.f, 160.f + (i / 4) * 105.f}, {150, 95});
        ui::MakeLabel(card, "No", "FILE." + std::to_string(i + 1), 18, style::Brass);
        ui::MakeLabel(card, "Title", "雪の宿の人違い", 20, style::LightText, engine::HAlign::Center,
                      engine::VAlign::Middle);
        ui::MakePanel(card, "Mark", style::Crimson, 8);
        ui::MakePanel(card, "Lock", style::Veil);
    }
    for (int i = 0; i < 3; ++i) {
        engine::Object* b = ui::MakeButton(canvas, "Button" + std::to_string(i), "戻る", style::Crimson,
                                           style::LightText, [] {});
        ui::Rect(b).Place({0.5f, 1}, {-220.f + 220.f * i, -140}, {200, 96});
    }
    ui::MakeCover(canvas, "Cover", style::Ink);
}

// The mean wall time (ms) of loading `scene` right after `before`, up to
// what `finish` does (a layout, a first frame), over `loads` loads.
double MeanLoadMs(engine::Harness& h, const char* before, const char* scene, int loads,
                  const std::function<void()>& finish) {
    double wall = 0;
    for (int i = 0; i < loads; ++i) {
        h.engine.LoadSceneNow(before);
        double t0 = WallSeconds();
        h.engine.LoadSceneNow(scene);
        finish();
        wall += WallSeconds() - t0;
    }
    return wall / loads * 1000.0;
}

void HeadlessFigures() {
    engine::Harness h;
    h.engine.RegisterScene("Busy", BuildBusyScene);
    h.engine.RegisterScene("Empty", [](engine::Engine&) {});
    // Loading: average over several loads.
    std::printf("scene_load_ms %.3f ms\n", MeanLoadMs(h, "Empty", "Busy", 20, [&] { h.engine.UI().Layout(); }));
    std::fprintf(stderr, "(scene of %zu objects)\n", h.engine.ObjectCount());
    h.RunFrames(120);  // let the cover's fade end: the scene is idle now
    const int frames = 2000;
    double c0 = CpuSeconds();
    h.RunFrames(frames);
    double cpu = CpuSeconds() - c0;
    std::printf("idle_frame_cpu_us %.1f us\n", cpu / frames * 1e6);
}

// Runs the game and returns its exit status; its stdout goes to `out`, its
// resource use to `usage`.
int RunGame(const std::string& game, const std::vector<std::string>& args, std::string& out, rusage& usage) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        close(pipefd[0]);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 2);
        // SDL's own headless video driver: a software framebuffer, no GPU stack.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv{const_cast<char*>(game.c_str())};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(game.c_str(), argv.data());
        _exit(127);
    }
    close(pipefd[1]);
    char buf[256];
    ssize_t n;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    wait4(pid, &status, 0, &usage);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The investigation scene of stage 10 (two pictures, four suspects), as a
// player meets it after the loading scene: from its load to its first frame.
void GamePlayFigures() {
    kit::GameSetup setup;
    setup.audio = false;
    setup.ads.reset();
    kit::HeadlessGame game(std::move(setup));
    engine::Harness& h = game.h;
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(2);
    GameManager::StageNumber(10);
    std::printf("gameplay_scene_load_ms %.3f ms\n",
                MeanLoadMs(h, "LoadingScene", "GamePlayScene", 10, [&] { h.RunFrames(1); }));

    // The stage select with its forty buttons, built and laid out.
    std::printf("stage_select_build_ms %.3f ms\n",
                MeanLoadMs(h, "LoadingScene", "StageSelectScene", 10, [&] { h.engine.UI().Layout(); }));

    // Decoding stage 10's two pictures (the loading scene's spin is the time
    // to do it, on a worker).
    const int rounds = 5;
    double decode = 0;
    for (int i = 0; i < rounds; ++i) {
        double t0 = WallSeconds();
        for (const char* path : {"Quest/Main/q_10_01", "Quest/Main/q_10_02"}) {
            std::string file = h.engine.GetAssets().FindFile(path, {".png", ".qoi"});
            if (!file.empty()) engine::DecodePictureFile(file);
        }
        decode += WallSeconds() - t0;
    }
    std::printf("case_pictures_ms %.1f ms\n", decode / rounds * 1000.0);
}

void GameFigures(const std::string& game) {
    fs::path data = fs::temp_directory_path() / ("zelvantis-bench-" + std::to_string(getpid()));
    std::vector<double> firsts;
    for (int i = 0; i < 5; ++i) {
        std::string out;
        rusage usage{};
        RunGame(game, {"--software-renderer", "--quit-after-frames", "1", "--report-first-frame", "--data", data.string()},
                out, usage);
        double ms = 0;
        if (std::sscanf(out.c_str(), "first_frame_ms %lf", &ms) == 1) firsts.push_back(ms);
    }
    if (!firsts.empty()) {
        std::sort(firsts.begin(), firsts.end());
        std::printf("first_frame_ms %.1f ms\n", firsts[firsts.size() / 2]);
    } else {
        std::fprintf(stderr, "first_frame_ms: the game did not report its first frame\n");
    }
    std::string out;
    rusage usage{};
    // About three seconds of play: splash, loading and what follows.
    RunGame(game, {"--software-renderer", "--quit-after-seconds", "3.5", "--data", data.string()}, out, usage);
    std::printf("peak_rss_mb %.1f MB\n", usage.ru_maxrss / 1024.0);  // up to the title on screen
    std::error_code ec;
    fs::remove_all(data, ec);
}

// The sound layer's per-frame work at its heaviest: all ten voices of all
// five effects held, fifty one-shots sounding. The step is 0 s, so that the
// voices stay busy however many frames are measured.
void SoundFigures() {
    kit::GameSetup setup;
    setup.content = false;
    setup.ads.reset();
    kit::HeadlessGame game(std::move(setup));
    engine::Harness& h = game.h;
    engine::HeadlessAudio& audio = *game.Audio();
    h.engine.RegisterScene("Empty", [](engine::Engine&) {});
    h.engine.LoadSceneNow("Empty");
    SoundControl* sound = SoundControl::Instance();
    size_t busy = 0;
    for (const auto& [name, info] : sound->AudioClips())
        for (int i = 0; i < info.maxSENum; ++i) sound->playSE(name);
    for (const auto& [name, info] : sound->AudioClips()) busy += info.playingList.size();
    const int frames = 200000;
    double c0 = CpuSeconds();
    for (int i = 0; i < frames; ++i) {
        sound->StepVoices(0.0f);
        audio.Tick(h.engine, 0.0f);
    }
    double cpu = CpuSeconds() - c0;
    std::printf("sound_frame_us %.3f us\n", cpu / frames * 1e6);
    std::fprintf(stderr, "(%zu voices busy)\n", busy);
}

// The breaker's cost on the longest explanation, as a text box would wrap it
// each time it is drawn.
void WrapFigures() {
    std::string longest;
    for (int stage = 1; stage <= 40; ++stage) {
        std::string text = Const::GetStageInfo(stage).kaisetsu;
        if (text.size() > longest.size()) longest = std::move(text);
    }
    const int rounds = 2000;
    size_t lines = 0;
    double c0 = CpuSeconds();
    for (int i = 0; i < rounds; ++i) lines += engine::text::BreakLines(longest, 20.0f, test::StandInWidth).size();
    double cpu = CpuSeconds() - c0;
    std::printf("wrap_explanation_us %.1f us\n", cpu / rounds * 1e6);
    std::fprintf(stderr, "(%zu bytes into %zu lines)\n", longest.size(), lines / rounds);
}

}  // namespace

// The whole game played headless (both passes of the autoplay test):
// simulated seconds over wall seconds. Target: above 1000.
void AutoplayFigures() {
    kit::AutoPlayer player;
    engine::Log::SetDebugEnabled(false);
    if (!player.PlayAll()) {
        std::fprintf(stderr, "zelvantis-bench: the autoplay got stuck: %s\n", player.Error().c_str());
        return;
    }
    std::printf("autoplay_speedup %.0f x\n", player.SimulatedSeconds() / player.WallSeconds());
    std::fprintf(stderr, "(%d cases, %.0f simulated s in %.2f wall s)\n", player.CasesPlayed(), player.SimulatedSeconds(),
                 player.WallSeconds());
    GameManager::StageNumber(0);
}

int main(int argc, char** argv) {
    std::string game;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--game" && i + 1 < argc) game = argv[++i];
    if (game.empty()) game = (fs::canonical("/proc/self/exe").parent_path() / "zelvantis").string();
    HeadlessFigures();
    GamePlayFigures();
    SoundFigures();
    WrapFigures();
    AutoplayFigures();
    if (fs::exists(game))
        GameFigures(game);
    else
        std::fprintf(stderr, "zelvantis-bench: %s not found; skipping the game's figures\n", game.c_str());
    return 0;
}
