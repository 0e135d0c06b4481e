#include "GameRig.h"

#include <algorithm>
#include <cstdint>

#include "GameContent.h"
#include "data/GameManager.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"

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
}  // namespace

GameRig::GameRig(std::unique_ptr<engine::KeyValueStore> s) {
    for (const char* p : kExpected) prefixes_.emplace_back(p);
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetDebugEnabled(false);
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Error) return;
        errors_.emplace_back(line);
        bool known = std::any_of(prefixes_.begin(), prefixes_.end(),
                                 [&](const std::string& p) { return line.substr(0, p.size()) == p; });
        if (!known) unexpected_.emplace_back(line);
    });
    if (!s) s = std::make_unique<engine::MemoryStore>();
    store = s.get();
    h.engine.SetStore(std::move(s));
    h.engine.GetAssets().AddRoot(ZV_ASSET_DIR);
    audio = &h.engine.SetService(std::make_unique<engine::HeadlessAudio>());
    web = &h.engine.SetService(std::make_unique<StressWeb>());
    auto network = std::make_unique<engine::ads::SimulatedAdNetwork>(h.engine);
    ads = network.get();
    h.engine.SetService<engine::ads::MobileAds>(std::move(network));
    auto rs = std::make_unique<engine::review::SimulatedReviewStore>(h.engine);
    review = rs.get();
    h.engine.SetService<engine::review::ReviewService>(std::move(rs));
    RegisterGameContent(h.engine);
    // The game keeps its current scene and stage in statics; a new game on
    // the same process starts them afresh, as a new process would.
    GameManager::CurrentScene("");
    GameManager::StageNumber(0);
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
