#include "AutoPilot.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/Const.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "investigation/ClearView.h"

// Why the script names each step before awaiting it (`auto step = ...;
// co_await step`): see CasePlayer.cpp.

AutoPilot::AutoPilot(engine::Engine& engine, uint64_t seed)
    : engine_(engine), player_(engine, *this, [this](const std::string& what) { Say("stuck " + what); }),
      rng_(seed), seed_(seed), main_(Main()) {}

AutoPilot::~AutoPilot() = default;

void AutoPilot::Say(const std::string& line) {
    std::printf("autoplay: %s\n", line.c_str());
    std::fflush(stdout);
}

void AutoPilot::Tick(engine::Engine&, float realDt) {
    WatchForClear();
    if (!started_) {
        started_ = true;
        Say("started");
        player_.Start(main_);  // runs to its first wait
        return;
    }
    player_.Tick(realDt);
}

void AutoPilot::WatchForClear() {
    // The panel comes up in the frame that writes the clear (ClearView::SetData),
    // so by this frame's start the write has returned.
    ClearView* view = engine_.FindObjectOfType<ClearView>();
    const int stage = player_.Stage();
    if (!view || !player_.SceneIs("GamePlayScene")) {
        closedStage_ = 0;
        return;
    }
    if (closedStage_ != stage && player_.Cleared(stage)) {
        closedStage_ = stage;
        Say("case-closed " + Const::TwoDigits(stage));
    }
}

bool AutoPilot::TapAt(engine::Vec2 c) {
    // A real click through SDL's queue, so the frame loop, the platform's
    // event handling and the UI's hit testing all take part.
    auto* sdl = dynamic_cast<engine::SdlPlatform*>(&engine_.GetPlatform());
    if (!sdl) return false;
    engine::Vec2 screen = sdl->ScreenSize();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(sdl->Window(), &ww, &wh);
    SDL_Event e{};
    e.button.windowID = SDL_GetWindowID(sdl->Window());
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(c.x * ww / std::max(1.f, screen.x));
    e.button.y = static_cast<int>(c.y * wh / std::max(1.f, screen.y));
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    return true;
}

// ---- the play ----

AutoPilot::Task AutoPilot::Main() {
    for (;;) {
        if (player_.SceneIs("TitleScene")) {
            if (auto step = player_.StartFromTitle(); !co_await step) co_await player_.Settle(1);  // look again
        } else if (player_.SceneIs("StageSelectScene")) {
            co_await FromStageSelect();
        } else if (player_.SceneIs("GamePlayScene")) {
            co_await PlayCase();
        } else {
            co_await player_.Frame();  // the splash, the loading scene
        }
    }
}

AutoPilot::Task AutoPilot::FromStageSelect() {
    int stage = 0;
    for (int s = 1; s <= 40 && stage == 0; ++s)
        if (!player_.Cleared(s)) stage = s;
    if (stage == 0) stage = 1 + static_cast<int>(rng_() % 40);
    auto step = player_.OpenCase(stage);
    co_return co_await step;
}

AutoPilot::Task AutoPilot::PlayCase() {
    if (auto step = player_.BeginCase(); !co_await step) co_return false;
    const int stage = player_.Stage();
    Say("stage " + Const::TwoDigits(stage));
    // Seeded per case and attempt, not drawn on from the cases before (see the header).
    rng_.seed(seed_ * 1'000'003u + static_cast<uint64_t>(stage) * 1'009u + static_cast<uint64_t>(attempts_[stage]++));
    if (auto step = player_.Investigate(stage); !co_await step) co_return false;
    const int right = player_.RightCandidate();
    if (right == 0) co_return player_.Stuck("no case record");
    const std::vector<int> culprits = player_.Culprits();
    const int route = static_cast<int>(rng_() % 10);  // 0: wrong, retry; 1: wrong, buy; else right
    if (route >= 2) {
        if (auto step = player_.Answer(right, culprits); !co_await step) co_return false;
    } else {
        Say(route == 0 ? "answers wrongly, then retries" : "answers wrongly, then buys the answer");
        if (auto step = player_.Answer(right % 3 + 1, culprits); !co_await step) co_return false;
        if (route == 0) {
            auto step = player_.Retry();
            co_return co_await step;
        }
        if (auto step = player_.BuyTheAnswer(); !co_await step) co_return false;
    }
    if (auto step = player_.ReadToFinalPage(); !co_await step) co_return false;
    if (stage == 40 && player_.OnToTitleShown() && rng_() % 2 == 0) {
        auto step = player_.ToTitle();  // back to the title, with the all-clear
        co_return co_await step;
    }
    auto step = player_.ToStageSelect();
    co_return co_await step;
}
