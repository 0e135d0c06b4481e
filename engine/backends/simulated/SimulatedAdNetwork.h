#pragma once
// The simulated ad network: the advertising SDK the game runs on when no
// real network can be reached (every normal run and every test). It answers
// after a latency, raises every result and event from its worker thread, and
// draws what a player would see of a test ad on its own kept canvas above
// every scene (TestAdScreens). Its behaviour is set by Settings and, per
// format, by Behaviour(): fill or no fill, load errors, failure to open.
//
// Timing, for tests: a request is answered in the first Tick at least
// `latencySeconds` after it (latency 0: the next Tick; for a request from an
// Update in frame F, the Tick of F + 1). The worker raises the answer during
// that Tick and the Tick waits for it, so work the handler posts runs at the
// start of the frame after it. A full-screen ad asked to show in
// frame F comes up in the Tick of F + 1: from then on the game clock is
// paused and components hear OnApplicationPause(true), as on a phone where
// the ad is another screen; closing it resumes both.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdWorker.h"
#include "engine/ads/MobileAds.h"
#include "engine/backends/simulated/TestAdScreens.h"

namespace engine {
class Engine;
}

namespace engine::ads {

/// How the network treats one format's requests.
struct FormatBehaviour {
    bool fill = true;          // false: loads answer "No fill" (code 3)
    std::string loadError;     // not empty: loads fail with this message (code 0)
    bool failToOpen = false;   // Show raises OnAdFullScreenContentFailed instead
};

struct SimulatedAdSettings {
    float latencySeconds = 0.4f;        // load answers
    float initializeSeconds = 0.2f;     // initialisation completions
    float interstitialCloseAfter = 3;   // seconds before the close button appears
    float rewardedSeconds = 5;          // the countdown to the reward
    float appOpenCloseAfter = 0;        // the app-open ad closes at once
    Reward reward{"coins", 1};          // what a rewarded ad grants
    AdValue paidPerImpression{1500, "USD"};
};

/// Shared between an ad handle and the network (main thread only).
struct SimAdState {
    AdFormat format = AdFormat::Interstitial;
    uint64_t serial = 0;
    std::string unitId;
    AdSize size;             // banners
    bool loaded = false;     // banners: LoadAd answered with an ad
    bool destroyed = false;
    bool shown = false;      // full-screen: Show was accepted (once only)
    bool visible = false;    // banners: Show without a later Hide
    bool impressed = false;  // banners: impression raised
    class SimulatedAdNetwork* network = nullptr;  // null once the network is gone
    std::weak_ptr<BannerView> banner;
    std::weak_ptr<FullScreenAd> fullScreen;
};

class SimulatedAdNetwork : public MobileAds {
public:
    /// Draws on and pauses `engine`, which owns this service and outlives it.
    explicit SimulatedAdNetwork(Engine& engine, SimulatedAdSettings settings = {});
    ~SimulatedAdNetwork() override;

    // ---- MobileAds ----
    void Initialize(std::function<void(InitializationStatus)> onComplete) override;
    int ScreenWidthDp() const override;
    std::shared_ptr<BannerView> CreateBannerView(std::string adUnitId, AdSize size, AdPosition position) override;
    void LoadInterstitial(std::string adUnitId, const AdRequest& request, LoadCallback<InterstitialAd> cb) override;
    void LoadRewarded(std::string adUnitId, const AdRequest& request, LoadCallback<RewardedAd> cb) override;
    void LoadAppOpen(std::string adUnitId, const AdRequest& request, LoadCallback<AppOpenAd> cb) override;
    void Tick(Engine& engine, float realDt) override;
    bool NeedsFrames() const override;

    // ---- test and development control (main thread) ----
    SimulatedAdSettings& Settings() { return settings_; }
    FormatBehaviour& Behaviour(AdFormat format) { return behaviour_[static_cast<int>(format)]; }
    /// Initialisations asked for so far.
    int InitializeCount() const { return initializeCount_; }
    /// Loads asked for so far (banners: LoadAd calls).
    int LoadCount(AdFormat format) const { return loadCount_[static_cast<int>(format)]; }
    /// Ads of the format that were handed out loaded and not destroyed since
    /// (banners: views created and not destroyed). More than one held per
    /// format by the game means an ad was leaked.
    int LiveAdCount(AdFormat format) const;
    /// Full-screen ads that have come up so far.
    int ShownCount(AdFormat format) const { return shownCount_[static_cast<int>(format)]; }
    /// The full-screen format on screen now, if any.
    std::optional<AdFormat> Showing() const;
    /// True while a loaded banner view of the format is shown.
    bool BannerOnScreen(AdFormat format) const;
    /// Closes the full-screen ad as the close button would; false when none
    /// is up or its close button is not there yet.
    bool CloseShownAd();
    /// A tap on the ad itself (OnAdClicked).
    void ClickShownAd();
    std::thread::id WorkerThreadId() const { return worker_.ThreadId(); }

    // ---- used by the ad handles ----
    void BannerLoad(const std::shared_ptr<SimAdState>& state);
    void RequestShow(const std::shared_ptr<SimAdState>& state, std::function<void(Reward)> onReward);
    bool CanShow(const SimAdState& state) const;

private:
    using Batch = std::vector<std::function<void()>>;
    struct Job {
        int64_t dueNs;
        std::function<void(Batch&)> run;  // main thread: decides, then adds what the worker raises
    };
    struct Shown {
        std::shared_ptr<SimAdState> state;
        std::function<void(Reward)> onReward;
        float elapsed = 0;
        bool rewarded = false;
    };

    void Schedule(float seconds, std::function<void(Batch&)> run);
    /// The error a load of `format` answers with now, if any.
    std::optional<AdError> LoadOutcome(AdFormat format) const;
    template <class Ad, class Impl>
    void LoadFullScreen(AdFormat format, std::string unitId, LoadCallback<Ad> cb);
    void AdvanceShown(Engine& e, float realDt, Batch& batch);
    void PresentPending(Engine& e, Batch& batch);
    void Close(Batch& batch);
    void RaiseBannerImpressions(Batch& batch);
    float CloseAfter(AdFormat format) const;
    TestAdScreens::View CurrentView() const;
    const SimAdState* VisibleBanner(AdFormat format) const;

    Engine& engine_;
    SimulatedAdSettings settings_;
    FormatBehaviour behaviour_[kAdFormatCount];
    int64_t nowNs_ = 0;  // real time, summed from Tick
    std::vector<Job> jobs_;
    std::vector<std::shared_ptr<SimAdState>> ads_;
    std::optional<Shown> pendingShow_;
    std::optional<Shown> shown_;
    std::vector<std::shared_ptr<SimAdState>> failedShows_;
    Batch pendingRaises_;  // raised from main-thread moments outside Tick (banner taps)
    bool closeRequested_ = false;
    bool clickRequested_ = false;
    int initializeCount_ = 0;
    int loadCount_[kAdFormatCount] = {};
    int shownCount_[kAdFormatCount] = {};
    uint64_t nextSerial_ = 0;
    TestAdScreens screens_;
    AdWorker worker_;  // last: joined first, before the state it touches goes
};

}  // namespace engine::ads
