// GameManager's advertising: the SDK's initialisation, the two banners, the
// interstitial, the rewarded video and its delivery, the app-open ad and the
// play-event hook.
//
// Threads: the SDK may raise its results and events on its own thread.
// Every handler here only posts its work to the main thread (ToMainThread),
// where it runs at the start of the next frame, before any Update.
#include <cstdio>
#include <optional>
#include <string>

#include "ads/RewardReceiver.h"
#include "audio/BgmManager.h"
#include "audio/SEConst.h"
#include "audio/SoundControl.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "menus/Toast.h"
#include "engine/ads/MobileAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "settings/AdSettings.h"

using engine::Log;
using engine::ads::AdError;
using engine::ads::AdValue;

namespace {

constexpr float kReloadAfterFailedOpen = 3;  // seconds
constexpr const char* kRewardNotEarned = "動画を最後まで見ると、報酬を受け取れます。";
constexpr const char* kRewardNotShown = "動画を再生できませんでした。";

void StopMusic() {
    if (BgmManager* bgm = BgmManager::Instance()) bgm->StopImmediately();
}

void StopEffects() {
    if (SoundControl* se = SoundControl::Instance()) se->StopSE();
}

void PlayMainMusic() {
    if (BgmManager* bgm = BgmManager::Instance()) bgm->Play(std::string(SEConst::BGM_Main_title));
}

// An answer can bring neither an ad nor an error; that reads as "no ad".
std::string ErrorText(const std::optional<AdError>& error) { return error ? error->ToString() : "no ad"; }

// The first argument is a plain prefix, with no placeholders filled in. The value stays in micros,
// millionths of the currency: 2500 means 0.0025.
std::string PaidLine(const char* format, const AdValue& v) {
    return std::string(format) + " paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".";
}

std::string AmountText(double amount) {
    char buf[32];
    // %g drops trailing zeros, so 1.0 is written as "1" where std::to_string would give
    // "1.000000".
    std::snprintf(buf, sizeof buf, "%g", amount);
    return buf;
}

}  // namespace

// ---------------------------------------------------------------- plumbing

engine::ads::MobileAds* GameManager::Ads() const { return GetEngine().GetService<engine::ads::MobileAds>(); }

// The returned function carries a Ref, which is turned into a pointer only when the posted work
// runs. A manager destroyed in the meantime then arrives as null, so work that uses the pointer
// has to test it first.
GameManager::ToMain GameManager::ToMainThread() const {
    engine::Engine* engine = &GetEngine();
    // The cast is needed because this method is const while the posted work changes the manager.
    engine::Ref<GameManager> self(const_cast<GameManager*>(this));
    // Copied onto the SDK's thread: it touches only the thread-safe queue.
    return [engine, self](std::function<void(GameManager*)> work) {
        engine->Queue().Post([self, work = std::move(work)] { work(self.Get()); });
    };
}

void GameManager::InitAds() {
    engine::ads::MobileAds* ads = Ads();
    if (!ads) return;
    ads->Initialize([back = ToMainThread()](engine::ads::InitializationStatus) {
        back([](GameManager* gm) {
            if (!gm) return;
            // Set before the banners are created: BannerAds and RectangleAds call InitAds while
            // this is false, which would start the initialisation again from within its own
            // answer.
            gm->isAdsInitialized = true;
            gm->InitializeBannerAds();
            gm->LoadInterstitialAds();
            gm->LoadRewardedAds();
            gm->InitializeRectangleAds();
            // The banner shows as soon as it is created, while the rectangle is loaded and kept
            // hidden until asked for. This also clears rectangleWanted, which BottomAdPixels
            // reads.
            gm->RectangleAds(false);
        });
    });
}

void GameManager::OnDestroy() {
    // Dropping a shared handle does not end an ad that someone else still holds, such as work
    // waiting in the queue, so Destroy comes before the reset.
    if (bannerView) bannerView->Destroy();
    if (rectangleView) rectangleView->Destroy();
    if (interstitial) interstitial->Destroy();
    if (rewardBasedVideo) rewardBasedVideo->Destroy();
    if (appOpenAd) appOpenAd->Destroy();
    bannerView.reset();
    rectangleView.reset();
    interstitial.reset();
    rewardBasedVideo.reset();
    appOpenAd.reset();
}

// ---------------------------------------------------------------- banners

void GameManager::InitializeBannerAds() {
    // The earlier banner goes first, even when there turns out to be no ad service, so two are not
    // left at the bottom of the screen.
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    engine::ads::MobileAds* ads = Ads();
    if (!ads) return;
    auto size = engine::ads::AdSize::AnchoredAdaptive(ads->ScreenWidthDp());
    bannerView = ads->CreateBannerView(std::string(AdSettings::BannerAdUnitId), size, engine::ads::AdPosition::Bottom);
    // Kept so that BannerAreaPixels reserves the height this banner was really created with.
    bannerHeightDp = size.height;
    bannerView->LoadAd({});
    // Comes last because BannerAds needs bannerView in place; without it, the initialisation would
    // start over.
    BannerAds(true);
}

void GameManager::BannerAds(bool isShow) {
    // The wish is recorded before any way out, because BottomAdPixels goes by it and not by
    // whether a banner is on screen.
    bannerWanted = isShow;
    // The answer comes back through the main thread's queue, so a missing banner is still missing
    // below. InitializeBannerAds shows it once that answer has run.
    if (!bannerView || !isAdsInitialized) InitAds();
    if (isShow) {
        if (!bannerView) return;
        Log::Debug("bannerView.Show");
        bannerView->Show();
    } else {
        Log::Debug("bannerView null");
        if (bannerView) bannerView->Hide();
    }
}

void GameManager::InitializeRectangleAds() {
    if (rectangleView) rectangleView->Destroy();
    rectangleView.reset();
    engine::ads::MobileAds* ads = Ads();
    if (!ads) return;
    rectangleView = ads->CreateBannerView(std::string(AdSettings::RectangleAdUnitId),
                                          engine::ads::AdSize::MediumRectangle(), engine::ads::AdPosition::Bottom);
    // Showing or hiding is left to RectangleAds, which InitAds calls right after this.
    rectangleView->LoadAd({});
}

void GameManager::RectangleAds(bool isShow) {
    rectangleWanted = isShow;
    // Unlike BannerAds, a missing view alone does not start the initialisation; the call then only
    // records the wish.
    if (!isAdsInitialized) InitAds();
    if (isShow) {
        if (!rectangleView) return;
        Log::Debug("rectangleView.Show");
        rectangleView->Show();
    } else {
        Log::Debug("rectangleView null");
        if (rectangleView) rectangleView->Hide();
    }
}

float GameManager::BannerAreaPixels() const {
    engine::ads::MobileAds* ads = Ads();
    // Covers both a missing service and a width of 0, which would be divided by below.
    if (!ads || ads->ScreenWidthDp() <= 0) return 0;
    // Before the first banner exists, the size it will be created with.
    int dp = bannerHeightDp > 0 ? bannerHeightDp : engine::ads::AdSize::AnchoredAdaptive(ads->ScreenWidthDp()).height;
    // Converts by the ratio of the screen's two widths: 60 dp on a screen 1080 pixels and 360 dp
    // wide take 60 * 1080 / 360 = 180 pixels.
    return dp * GetEngine().GetPlatform().ScreenSize().x / static_cast<float>(ads->ScreenWidthDp());
}

float GameManager::BottomAdPixels() const {
    engine::ads::MobileAds* ads = Ads();
    if (!ads || ads->ScreenWidthDp() <= 0) return 0;
    // Both views sit at the bottom, so the rectangle replaces the banner's height and is not added
    // to it. The answer follows what is wanted, so the space is already reserved while an ad is
    // loading.
    if (rectangleWanted) {
        const float pxPerDp = GetEngine().GetPlatform().ScreenSize().x / static_cast<float>(ads->ScreenWidthDp());
        return engine::ads::AdSize::MediumRectangle().height * pxPerDp;
    }
    return bannerWanted ? BannerAreaPixels() : 0;
}

// ---------------------------------------------------------------- interstitial

void GameManager::LoadInterstitialAds() {
    // The held ad is given up before a new one is requested, so CheckInterstitial is false until
    // the answer arrives.
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
    engine::ads::MobileAds* ads = Ads();
    if (!ads) return;
    ads->LoadInterstitial(
        std::string(AdSettings::InterstitialAdUnitId), {},
        [back = ToMainThread()](std::shared_ptr<engine::ads::InterstitialAd> ad, std::optional<AdError> error) {
            // The ad is captured by value: the queued work is what keeps it alive until the main
            // thread takes it over.
            back([ad, error](GameManager* gm) {
                if (!gm || error || !ad) {
                    if (ad) ad->Destroy();  // nobody to hold it
                    // A manager that has gone is no load failure, so an ad that arrived too late
                    // is destroyed without an error line.
                    if (error || !ad) Log::Error("interstitial ad failed to load an ad with error : " + ErrorText(error));
                    return;
                }
                // An overlapping load answered first: its ad makes way.
                if (gm->interstitial && gm->interstitial != ad) gm->interstitial->Destroy();
                // The ad has to be held here before this work ends, since its handlers do not keep
                // it alive.
                gm->interstitial = ad;
                gm->RegisterInterstitialHandlers(ad);
            });
        });
}

bool GameManager::CheckInterstitial() {
    // The handle is tested first, so CanShowAd is not called on null. A loaded ad is still refused
    // while the network check fails.
    return interstitial && Util::CheckNetworkState() && interstitial->CanShowAd();
}

void GameManager::ShowInterstitial() {
    if (!isAdsInitialized) InitAds();
    if (StageNumber() < 3) return;  // stages 1 and 2 never show one
    if (!interstitial || !CheckInterstitial()) return;
    StopMusic();
    Log::Debug("ShowInterstitial");
    // Asked again now that the music has stopped. An ad that can no longer be shown brings no
    // closed event to start the music again, so that is done here.
    if (!interstitial->CanShowAd()) {
        FinishInterstitial();
        return;
    }
    interstitial->Show();
}

void GameManager::FinishInterstitial() { PlayMainMusic(); }

void GameManager::RegisterInterstitialHandlers(const std::shared_ptr<engine::ads::InterstitialAd>& ad) {
    // The handlers hold no handle of the ad itself: that would keep it alive.
    ToMain back = ToMainThread();
    ad->OnAdPaid.Add([back](AdValue v) {
        back([v](GameManager*) { Log::Debug(PaidLine("Interstitial ad", v)); });
    });
    ad->OnAdImpressionRecorded.Add(
        [back] { back([](GameManager*) { Log::Debug("Interstitial ad recorded an impression."); }); });
    ad->OnAdClicked.Add([back] { back([](GameManager*) { Log::Debug("Interstitial ad was clicked."); }); });
    ad->OnAdFullScreenContentOpened.Add(
        [back] { back([](GameManager*) { Log::Debug("Interstitial ad full screen content opened."); }); });
    ad->OnAdFullScreenContentClosed.Add([back] {
        back([](GameManager* gm) {
            Log::Debug("Interstitial ad full screen content closed.");
            if (!gm) return;
            // A shown interstitial is used up, so the next one is requested here. The music that
            // ShowInterstitial stopped starts again in the same step.
            gm->LoadInterstitialAds();
            gm->FinishInterstitial();
        });
    });
    ad->OnAdFullScreenContentFailed.Add([back](AdError e) {
        back([e](GameManager* gm) {
            // Logged before the null test, so the failure is recorded even when the manager has
            // gone.
            Log::Error("Interstitial ad failed to open full screen content with error : " + e.ToString());
            if (!gm) return;
            engine::Ref<GameManager> self(gm);
            // The wait keeps an ad that fails from being requested again at once. The manager can
            // be destroyed during those seconds, so the Ref is tested again when the call runs.
            gm->GetEngine().CallAfter(gm->ObjectHandle(), kReloadAfterFailedOpen, [self] {
                if (GameManager* live = self.Get()) live->LoadInterstitialAds();
            });
        });
    });
}

// ---------------------------------------------------------------- rewarded video

void GameManager::LoadRewardedAds() {
    // As with the interstitial, the old ad goes before the request, so CheckReward is false until
    // a new one has arrived.
    if (rewardBasedVideo) rewardBasedVideo->Destroy();
    rewardBasedVideo.reset();
    engine::ads::MobileAds* ads = Ads();
    if (!ads) return;
    ads->LoadRewarded(
        std::string(AdSettings::RewardedAdUnitId), {},
        [back = ToMainThread()](std::shared_ptr<engine::ads::RewardedAd> ad, std::optional<AdError> error) {
            back([ad, error](GameManager* gm) {
                if (!gm || error || !ad) {
                    if (ad) ad->Destroy();
                    if (error || !ad) Log::Error("Rewarded ad failed to load an ad with error : " + ErrorText(error));
                    return;
                }
                // Reads from the ad, so it has to stay below the test for a missing one.
                Log::Debug("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
                // The comparison keeps an ad that is already held from being destroyed when it is
                // handed over again.
                if (gm->rewardBasedVideo && gm->rewardBasedVideo != ad) gm->rewardBasedVideo->Destroy();
                gm->rewardBasedVideo = ad;
                gm->RegisterRewardedHandlers(ad);
            });
        });
}

bool GameManager::CheckReward() {
    return rewardBasedVideo && Util::CheckNetworkState() && rewardBasedVideo->CanShowAd();
}

void GameManager::ShowReward(REWARD_TYPE type) {
    if (!isAdsInitialized) InitAds();
    // Both are set before the first way out, because FinishReward reports them: a refused request
    // then carries its own type and false, not the result of the video before it.
    rt = type;
    isRewardSuccess = false;
    if (!rewardBasedVideo || !CheckReward()) {
        FinishReward();  // the scene hears of the failure at once
        return;
    }
    Log::Debug("ShowReward");
    if (!rewardBasedVideo->CanShowAd()) return;
    // Sound stops only after the checks, so a refused request does not interrupt it.
    StopMusic();
    StopEffects();
    rewardBasedVideo->Show([back = ToMainThread()](engine::ads::Reward reward) {
        // Only the flags: the frame loop tells the scene one frame later.
        back([reward](GameManager* gm) {
            // The reward arrives through this callback and not through the closed event. An amount
            // of 0 or less changes neither flag, so the video counts as not earned.
            if (gm && reward.amount > 0) {
                gm->isRewardSuccess = true;
                gm->isRewarded = true;
            }
            Log::Debug("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + AmountText(reward.amount));
        });
    });
}

void GameManager::FinishReward() {
    // The music starts before the receiver is looked up, so it plays even in a scene that has
    // none.
    PlayMainMusic();
    // The receiver is found by tag at the moment of delivery, so the result goes to the scene that
    // is running now. Without a tagged object or a receiver on it, nobody is told.
    engine::Object* manager = GetEngine().FindWithTag("Manager");
    if (!manager) return;
    if (auto* receiver = manager->GetComponent<RewardReceiver>()) receiver->FinishReward(isRewardSuccess, rt);
}

void GameManager::RegisterRewardedHandlers(const std::shared_ptr<engine::ads::RewardedAd>& ad) {
    ToMain back = ToMainThread();
    ad->OnAdPaid.Add([back](AdValue v) { back([v](GameManager*) { Log::Debug(PaidLine("Rewarded ad", v)); }); });
    ad->OnAdImpressionRecorded.Add(
        [back] { back([](GameManager*) { Log::Debug("Rewarded ad recorded an impression."); }); });
    ad->OnAdClicked.Add([back] { back([](GameManager*) { Log::Debug("Rewarded ad was clicked."); }); });
    ad->OnAdFullScreenContentOpened.Add(
        [back] { back([](GameManager*) { Log::Debug("Rewarded ad full screen content opened."); }); });
    ad->OnAdFullScreenContentClosed.Add([back] {
        back([](GameManager* gm) {
            // Closed before its reward: nothing unlocks, and the player hears why.
            if (gm && !gm->isRewardSuccess) Toast::Say(kRewardNotEarned);
            if (gm) gm->LoadRewardedAds();
            Log::Debug("Rewarded ad full screen content closed.");
        });
    });
    ad->OnAdFullScreenContentFailed.Add([back](AdError e) {
        back([e](GameManager* gm) {
            Log::Error("Rewarded ad failed to open full screen content with error : " + e.ToString());
            if (!gm) return;
            // A failed video is told to the player, while a failed interstitial is only logged.
            Toast::Say(kRewardNotShown);
            engine::Ref<GameManager> self(gm);
            // The same delayed retry as for the interstitial, with the manager tested again when
            // the time is up.
            gm->GetEngine().CallAfter(gm->ObjectHandle(), kReloadAfterFailedOpen, [self] {
                if (GameManager* live = self.Get()) live->LoadRewardedAds();
            });
        });
    });
}

// ---------------------------------------------------------------- app-open ad

void GameManager::LoadAppOpenAd() {
    // Any ad still held is destroyed before the request, so ShowAppOpenAd finds nothing to show
    // until the answer has been taken over.
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    Log::Debug("Loading the app open ad.");
    engine::ads::MobileAds* ads = Ads();
    if (!ads) return;
    ads->LoadAppOpen(_adUnitId, {},
                     [back = ToMainThread()](std::shared_ptr<engine::ads::AppOpenAd> ad, std::optional<AdError> error) {
                         back([ad, error](GameManager* gm) {
                             if (!gm || error || !ad) {
                                 if (ad) ad->Destroy();
                                 if (error || !ad)
                                     Log::Error("app open ad failed to load an ad with error : " + ErrorText(error));
                                 return;
                             }
                             Log::Debug("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
                             // Two loads can overlap; the ad that arrives later replaces the one
                             // already held.
                             if (gm->appOpenAd && gm->appOpenAd != ad) gm->appOpenAd->Destroy();
                             gm->appOpenAd = ad;
                             gm->RegisterAppOpenHandlers(ad);
                         });
                     });
}

void GameManager::ShowAppOpenAd() {
    if (appOpenAd && appOpenAd->CanShowAd()) {
        Log::Debug("Showing app open ad.");
        appOpenAd->Show();
    } else {
        // A miss is only logged: it neither starts a load nor shows the ad later, so LoadAppOpenAd
        // has to have finished beforehand.
        Log::Error("App open ad is not ready yet.");
    }
}

void GameManager::RegisterAppOpenHandlers(const std::shared_ptr<engine::ads::AppOpenAd>& ad) {
    ToMain back = ToMainThread();
    ad->OnAdPaid.Add([back](AdValue v) { back([v](GameManager*) { Log::Debug(PaidLine("App open ad", v)); }); });
    ad->OnAdImpressionRecorded.Add(
        [back] { back([](GameManager*) { Log::Debug("App open ad recorded an impression."); }); });
    ad->OnAdClicked.Add([back] { back([](GameManager*) { Log::Debug("App open ad was clicked."); }); });
    ad->OnAdFullScreenContentOpened.Add(
        [back] { back([](GameManager*) { Log::Debug("App open ad full screen content opened."); }); });
    ad->OnAdFullScreenContentClosed.Add([back] {
        back([](GameManager* gm) {
            // The ad just closed is replaced at once, so the next one is already loading before it
            // is needed.
            if (gm) gm->LoadAppOpenAd();
            Log::Debug("App open ad full screen content closed.");
        });
    });
    ad->OnAdFullScreenContentFailed.Add([back](AdError e) {
        back([e](GameManager* gm) {
            // Loads again straight away, without the wait that the other two kinds use.
            if (gm) gm->LoadAppOpenAd();
            Log::Error("App open ad failed to open full screen content with error : " + e.ToString());
        });
    });
}

// ---------------------------------------------------------------- play events

void GameManager::SendPlayLog(int L_ID) {
    // The name is the prefix followed by the current stage: PLAY_CLEAR at stage 12 gives
    // "play_clear_12". The stage is read at the time of the call, so a clear has to be logged
    // before the number moves on. An id other than these three logs nothing.
    const char* prefix = nullptr;
    switch (L_ID) {
        case Util::PLAY_START: prefix = "play_start_"; break;
        case Util::PLAY_HINT: prefix = "play_hint_"; break;
        case Util::PLAY_CLEAR: prefix = "play_clear_"; break;
        default: return;
    }
    Log::Debug("PLAYLOG name:" + std::string(prefix) + std::to_string(StageNumber()));
}
