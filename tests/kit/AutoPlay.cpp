#include "AutoPlay.h"

#include <chrono>
#include <utility>

#include "engine/core/Engine.h"

namespace kit {

namespace {
GameSetup AutoPlaySetup() {
    GameSetup setup;
    setup.review = engine::review::SimulatedReviewSettings{};
    setup.review->dismissed = true;  // this player never writes reviews
    return setup;
}
}  // namespace

AutoPlayer::AutoPlayer() : game_(AutoPlaySetup()), player_(game_.h.engine, *this) {}

bool AutoPlayer::TapAt(engine::Vec2 p) {
    game_.h.platform.FingerDown(0, p);
    game_.h.platform.FingerUp(0, p);
    return true;
}

bool AutoPlayer::PlayAll() {
    engine::Harness& h = game_.h;
    const auto wall0 = std::chrono::steady_clock::now();
    const double sim0 = h.engine.Time();
    h.engine.LoadSceneNow("SplashScene");
    Task script = Play();
    player_.Start(script);
    // Bounded, should the script wait on something that never ends.
    for (long frames = 0; !script.Done() && frames < 5'000'000; ++frames) {
        // A touch on its way lands in a frame of its own; otherwise the
        // clock may jump to what is due next. No drawing: nobody looks.
        const int ran = player_.MayJump() ? h.RunFrameOrJump(30) : (h.RunFrames(1), 1);
        player_.Tick(static_cast<float>(ran * engine::HeadlessPlatform::kStepNs * 1e-9));
    }
    simSeconds_ = h.engine.Time() - sim0;
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    if (!script.Done()) player_.Stuck("the play did not end");
    return script.Done() && script.Result();
}

AutoPlayer::Task AutoPlayer::Solve(int stage, bool buy) {
    if (auto step = player_.BeginCase(); !co_await step) co_return false;
    if (player_.Stage() != stage) co_return player_.Stuck("case " + std::to_string(stage) + " did not open");
    if (auto step = player_.Investigate(stage); !co_await step) co_return false;
    const int right = player_.RightCandidate();
    if (auto step = player_.Answer(buy ? right % 3 + 1 : right, player_.Culprits()); !co_await step) co_return false;
    if (buy)
        if (auto step = player_.BuyTheAnswer(); !co_await step) co_return false;
    if (auto step = player_.ReadToFinalPage(); !co_await step) co_return false;
    ++casesPlayed_;
    co_return true;
}

AutoPlayer::Task AutoPlayer::Play() {
    // A fresh install: the start button leads straight into case 1.
    if (auto step = player_.StartFromTitle(); !co_await step) co_return false;
    if (auto step = Solve(1, false); !co_await step) co_return false;
    if (auto step = player_.ToStageSelect(); !co_await step) co_return false;
    for (int stage = 2; stage <= 40; ++stage) {
        if (auto step = player_.OpenCase(stage); !co_await step) co_return false;
        if (auto step = Solve(stage, false); !co_await step) co_return false;
        if (auto step = player_.ToStageSelect(); !co_await step) co_return false;
    }
    for (int stage = 1; stage <= 40; ++stage) {
        if (auto step = player_.OpenCase(stage); !co_await step) co_return false;
        if (auto step = Solve(stage, true); !co_await step) co_return false;
        if (stage < 40)
            if (auto step = player_.ToStageSelect(); !co_await step) co_return false;
    }
    // Going on from the last case returns to the title: the epilogue first,
    // then the all-clear panel.
    if (auto step = player_.ToTitle(); !co_await step) co_return false;
    auto step = player_.ReadEpilogue();
    co_return co_await step;
}

}  // namespace kit
