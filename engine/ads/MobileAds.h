#pragma once
// The advertising SDK as the game sees it: initialisation, banner views and
// full-screen ads (interstitial, rewarded, app-open) with their events.
//
// Threads: every call is made on the main thread. Results and events may be
// raised on another thread (the SDK's own); handlers must post their work to
// the main thread with Engine::Queue().Post, which runs it at the start of
// the next frame, before any component's Update.
//
// Ownership: ads and banner views are shared handles. The app holds one for
// as long as it wants the ad and calls Destroy() before letting it go; an
// ad that is destroyed never shows and raises no more events (except the
// closing of one that is on screen at that moment).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/ads/SdkEvent.h"
#include "engine/core/Service.h"

namespace engine::ads {

/// A banner: created with a unit id, size and position; loaded, shown,
/// hidden and destroyed by the app.
class BannerView {
public:
    virtual ~BannerView() = default;
    /// Starts loading; OnBannerAdLoaded or OnBannerAdLoadFailed follows.
    virtual void LoadAd(const AdRequest& request) = 0;
    /// Puts the view on screen (it draws once loaded).
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Takes the view off screen for good.
    virtual void Destroy() = 0;

    SdkEvent<> OnBannerAdLoaded;
    SdkEvent<AdError> OnBannerAdLoadFailed;
    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
};

/// What the three full-screen formats share.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    /// True while the ad is loaded, not destroyed, not yet shown and no other
    /// full-screen ad is up.
    virtual bool CanShowAd() const = 0;
    /// Drops the ad: it can no longer be shown.
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<AdError> OnAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
public:
    /// Covers the screen until the player closes it.
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    /// Covers the screen; `onUserEarnedReward` is raised (on the SDK's
    /// thread) once the player has watched long enough.
    virtual void Show(std::function<void(Reward)> onUserEarnedReward) = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

/// The result of a load: an ad, or an error (then the ad is null).
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

/// The SDK itself, plugged into the engine as a service (one per engine).
class MobileAds : public Service {
public:
    /// Starts an initialisation; `onComplete` is raised when it is done.
    /// Several may be under way at once; each completes once.
    virtual void Initialize(std::function<void(InitializationStatus)> onComplete) = 0;
    /// The device's screen width in dp, for adaptive banners.
    virtual int ScreenWidthDp() const = 0;
    /// A new banner view (not loaded, not shown). The caller owns the handle.
    virtual std::shared_ptr<BannerView> CreateBannerView(std::string adUnitId, AdSize size, AdPosition position) = 0;
    virtual void LoadInterstitial(std::string adUnitId, const AdRequest& request,
                                  LoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewarded(std::string adUnitId, const AdRequest& request, LoadCallback<RewardedAd> onLoaded) = 0;
    virtual void LoadAppOpen(std::string adUnitId, const AdRequest& request, LoadCallback<AppOpenAd> onLoaded) = 0;
};

}  // namespace engine::ads
