#include "GameRig.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"

namespace stress {

namespace {

// What the game writes to the error log on purpose: the ad network's
// failures (no fill, a load error, an ad that would not open), which the
// modes provoke, and a store that had to be repaired or could not be used.
const char* kExpected[] = {
    "interstitial ad failed to load an ad with error : ",
    "Interstitial ad failed to open full screen content with error : ",
    "Rewarded ad failed to load an ad with error : ",
    "Rewarded ad failed to open full screen content with error : ",
    "app open ad failed to load an ad with error : ",
    "App open ad is not ready yet.",
    "App open ad failed to open full screen content with error : ",
};

kit::GameSetup RigSetup(std::unique_ptr<engine::KeyValueStore> store) {
    kit::GameSetup setup;
    setup.store = std::move(store);
    setup.ads = engine::ads::SimulatedAdSettings{};
    setup.review = engine::review::SimulatedReviewSettings{};
    setup.web = std::make_unique<StressWeb>();
    return setup;
}

}  // namespace

GameRig::GameRig(std::unique_ptr<engine::KeyValueStore> s) : sink_(WatchLog()), game_(RigSetup(std::move(s))) {}

int GameRig::WatchLog() {
    for (const char* p : kExpected) prefixes_.emplace_back(p);
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetDebugEnabled(false);
    return engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Error) return;
        errors_.emplace_back(line);
        bool known = std::any_of(prefixes_.begin(), prefixes_.end(),
                                 [&](const std::string& p) { return line.substr(0, p.size()) == p; });
        if (!known) unexpected_.emplace_back(line);
    });
}

GameRig::~GameRig() { engine::Log::RemoveSink(sink_); }

void GameRig::Boot() { h.engine.LoadSceneNow("SplashScene"); }

void GameRig::Housekeeping() {
    // The recorders keep every sound request and every address opened; a
    // long run needs only the sources' state, not their history.
    if (h.engine.FrameCount() % 600 == 0) {
        audio->ClearEvents();
        h.platform.ClearOpenedUrls();
    }
}

void GameRig::Frame() {
    h.RunFrames(1);
    Housekeeping();
}

bool GameRig::Idle() const { return h.tick.IdleNs() == INT64_MAX; }

void GameRig::Wait(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int done = 0; done < frames;) {
        done += h.RunFrameOrJump(frames - done);
        Housekeeping();
    }
}

bool GameRig::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int64_t f = 0; f < static_cast<int64_t>(seconds * 60); ++f) {
        if (done()) return true;
        if (ads->Showing()) ads->CloseShownAd();
        Wait(1.0 / 60);
    }
    return done();
}

std::vector<std::string> GameRig::TakeUnexpectedErrors() { return std::exchange(unexpected_, {}); }
std::vector<std::string> GameRig::TakeErrors() { return std::exchange(errors_, {}); }
void GameRig::ExpectErrorsStartingWith(std::string prefix) { prefixes_.push_back(std::move(prefix)); }

}  // namespace stress
