#pragma once
// The persistent game manager: lives from the splash scene to the end of the
// run (tag "GameManager"). Holds the stage being played and the scene the
// loading scene opens next (class-wide), and the run's all-clear flag; it
// also owns the advertising and the network watch.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ads/RewardType.h"
#include "data/SceneSingleton.h"

namespace engine::ads {
class BannerView;
class InterstitialAd;
class RewardedAd;
class AppOpenAd;
class MobileAds;
}  // namespace engine::ads

class GameManager : public SceneSingleton<GameManager> {
public:
    static constexpr const char* kTypeName = "GameManager";

    /// Sets the app-open ad unit from the settings.
    GameManager();

    /// The stage (1 to 40) being played or about to be played; 0 at start.
    static int32_t StageNumber() { return stageNumber; }
    static void StageNumber(int32_t value) { stageNumber = value; }
    /// The scene the loading scene opens next; empty until the first change.
    static const std::string& CurrentScene() { return currentscene; }
    static void CurrentScene(std::string value) { currentscene = std::move(value); }
    /// Set when the player goes on from the last case; the title consumes it.
    bool isAllClear() const { return isallclear; }
    void isAllClear(bool value) { isallclear = value; }
    /// Set with isAllClear when the player goes on from the last case: the
    /// next title visit opens the epilogue and clears it, so it plays once.
    bool EndingDue() const { return endingDue; }
    void EndingDue(bool value) { endingDue = value; }

    /// How many of a stage's two hints were revealed in this run (0 to 2), so
    /// that a retry or a later visit shows them open again until the case is
    /// closed. Kept for the run only, never stored on the device.
    int HintsRevealed(int stage) const {
        auto it = hintsRevealed.find(stage);
        return it == hintsRevealed.end() ? 0 : it->second;
    }
    void HintsRevealed(int stage, int count) { hintsRevealed[stage] = count; }

    /// The scene-change convention: remember `target`, then load the loading
    /// scene, which opens it.
    static void ChangeScene(std::string_view target);

    /// One check of the network watch. Going offline (with a "NetWorkChecker"
    /// object in reach) shows its cover and marks the ads uninitialised;
    /// coming back hides it and starts an initialisation. A check that finds
    /// no change, or no cover object, does nothing.
    void CheckNetwork();

    // --- Advertising (game/ads/GameManagerAds.cpp). Main thread only; every
    // call is safe without an ad SDK plugged in (it then does nothing). ---
    /// Shows or hides the bottom banner; starts an initialisation first when
    /// no view is held or the SDK is not initialised. Logs "bannerView.Show"
    /// when showing a view and "bannerView null" on every hide.
    void BannerAds(bool isShow);
    /// Shows or hides the 300 x 250 rectangle; starts an initialisation first
    /// when the SDK is not initialised. Logs "rectangleView.Show" /
    /// "rectangleView null" as BannerAds does.
    void RectangleAds(bool isShow);
    /// Destroys the held banner view, creates and loads a new adaptive one at
    /// the bottom edge, then BannerAds(true).
    void InitializeBannerAds();
    /// Destroys the held rectangle view, creates and loads a new one.
    void InitializeRectangleAds();
    /// Destroys the held interstitial and loads a new one (no retry on failure).
    void LoadInterstitialAds();
    /// True when an interstitial is held, the network is reachable and the
    /// SDK can show it.
    bool CheckInterstitial();
    /// From stage 3 on, shows the held interstitial when CheckInterstitial
    /// allows: the music stops at once and "bgm_main" plays once it closes.
    void ShowInterstitial();
    /// Destroys the held rewarded video and loads a new one.
    void LoadRewardedAds();
    /// True when a rewarded video is held, the network is reachable and the
    /// SDK can show it.
    bool CheckReward();
    /// One rewarded request for `rt`. The outcome goes to the RewardReceiver
    /// on the object tagged "Manager": FinishReward(false, rt) at once when no
    /// video can be shown; FinishReward(true, rt) in the first game frame
    /// after the reward was earned; nothing when the video is closed early.
    void ShowReward(REWARD_TYPE rt);
    /// Destroys the held app-open ad and loads a new one.
    void LoadAppOpenAd();
    /// Shows the held app-open ad, or logs the error "App open ad is not ready yet.".
    void ShowAppOpenAd();
    /// The play-event hook: writes "PLAYLOG name:play_start_7" and the like
    /// for PLAY_START, PLAY_HINT and PLAY_CLEAR; sends nothing anywhere.
    void SendPlayLog(int L_ID);

    /// Screen pixels at the bottom edge kept free for the ads, at the window's
    /// size of this moment. `BannerAreaPixels`: the banner's height, which
    /// every ordinary screen keeps free whether or not the banner has loaded.
    /// `BottomAdPixels`: the height of the bottom ad the current screen asked
    /// for (the rectangle, else the banner), 0 when it asked for neither.
    /// Both are 0 without an ad SDK.
    float BannerAreaPixels() const;
    float BottomAdPixels() const;
    /// The last RectangleAds call asked for the rectangle.
    bool RectangleAsked() const { return rectangleWanted; }

    /// The SDK's initialisation has completed and no loss of network has
    /// invalidated it since.
    bool IsAdsInitialized() const { return isAdsInitialized; }
    /// The offline state has been entered (cover shown) and not yet left.
    bool IsNetworkNG() const { return isNetworkNG; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    /// Destroys every ad and banner view still held.
    void OnDestroy() override;

private:
    // Advertising steps (game/ads/GameManagerAds.cpp).
    engine::ads::MobileAds* Ads() const;
    void InitAds();
    void FinishInterstitial();
    void FinishReward();
    void RegisterInterstitialHandlers(const std::shared_ptr<engine::ads::InterstitialAd>& ad);
    void RegisterRewardedHandlers(const std::shared_ptr<engine::ads::RewardedAd>& ad);
    void RegisterAppOpenHandlers(const std::shared_ptr<engine::ads::AppOpenAd>& ad);
    /// A way back from the SDK's threads: calling it (on any thread) posts
    /// `work` to the main thread, where it runs at the start of the next
    /// frame with this manager, or with nullptr once the manager is gone.
    using ToMain = std::function<void(std::function<void(GameManager*)> work)>;
    ToMain ToMainThread() const;

    static inline int32_t stageNumber = 0;
    static inline std::string currentscene;
    bool isallclear = false;
    std::map<int, int> hintsRevealed;  // stage -> hints revealed in this run
    bool endingDue = false;

    // Advertising (each handle is destroyed before it is dropped).
    std::shared_ptr<engine::ads::BannerView> bannerView;     // the bottom banner
    std::shared_ptr<engine::ads::BannerView> rectangleView;  // the 300 x 250 rectangle
    std::shared_ptr<engine::ads::InterstitialAd> interstitial;
    std::shared_ptr<engine::ads::RewardedAd> rewardBasedVideo;
    std::shared_ptr<engine::ads::AppOpenAd> appOpenAd;
    std::string _adUnitId;  // the app-open ad unit, set at construction
    bool isAdsInitialized = false;
    bool bannerWanted = false;     // the last BannerAds call asked for the banner
    bool rectangleWanted = false;  // the last RectangleAds call asked for the rectangle
    int bannerHeightDp = 0;        // the held banner's height (0: none created yet)
    REWARD_TYPE rt = REWARD_TYPE::HINT;  // what the rewarded video being shown unlocks
    bool isRewardSuccess = false;        // the current rewarded request earned its reward
    bool isRewarded = false;             // an earned reward waits for the frame loop

    // Network watch.
    float span = 5;          // seconds between two periodic checks
    float currentTime = 0;   // seconds since the last periodic check
    bool isNetworkNG = false;
};
