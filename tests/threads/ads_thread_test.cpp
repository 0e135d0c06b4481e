// The simulated ad network answers from its own worker thread, as real SDKs
// may; everything the game does with those answers happens on the main
// thread, at the start of the next frame. Run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/game/ads_fixture.h"

using namespace adtest;

namespace {

TEST_F(AdsFixture, SdkResultsAndEventsAreRaisedOnTheWorkerAndPostedWorkRunsOnTheMain) {
    const std::thread::id main = std::this_thread::get_id();
    h.RunFrames(1);
    std::atomic<bool> loadedOnWorker = false, openedOnWorker = false, closedOnWorker = false;
    std::thread::id handledOn;
    std::shared_ptr<engine::ads::InterstitialAd> held;
    const std::thread::id worker = sim->WorkerThreadId();
    ASSERT_NE(worker, main);

    sim->LoadInterstitial("unit", {}, [&](std::shared_ptr<engine::ads::InterstitialAd> ad, auto error) {
        loadedOnWorker = std::this_thread::get_id() == worker;
        h.engine.Queue().Post([&, ad, error] {
            handledOn = std::this_thread::get_id();
            if (!error) held = ad;
        });
    });
    h.RunFrames(1);  // answered on the worker, posted
    EXPECT_TRUE(loadedOnWorker);
    EXPECT_EQ(held, nullptr);
    h.RunFrames(1);  // the posted work, on this thread
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(handledOn, main);

    held->OnAdFullScreenContentOpened.Add([&] { openedOnWorker = std::this_thread::get_id() == worker; });
    held->OnAdFullScreenContentClosed.Add([&] { closedOnWorker = std::this_thread::get_id() == worker; });
    ASSERT_TRUE(held->CanShowAd());
    held->Show();
    EXPECT_FALSE(held->CanShowAd());  // an ad shows once
    h.RunFrames(1);
    EXPECT_TRUE(openedOnWorker);
    ASSERT_TRUE(sim->CloseShownAd());
    h.RunFrames(1);
    EXPECT_TRUE(closedOnWorker);
    held->Destroy();
    EXPECT_EQ(sim->LiveAdCount(AdFormat::Interstitial), 0);
}

TEST_F(AdsFixture, TheGameHandlesEveryAdEventOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    Boot();
    // A full interstitial round and a full rewarded round, events and all.
    GameManager::StageNumber(3);
    Gm().ShowInterstitial();
    h.RunFrames(1);
    sim->ClickShownAd();
    h.RunFrames(1);
    ASSERT_TRUE(sim->CloseShownAd());
    h.RunFrames(4);
    EXPECT_TRUE(Logged("Interstitial ad was clicked."));
    EXPECT_TRUE(Logged("Interstitial ad full screen content closed."));
    EXPECT_TRUE(Gm().CheckInterstitial());  // reloaded

    Gm().ShowReward(REWARD_TYPE::HINT);
    h.RunFrames(34);
    ASSERT_TRUE(sim->CloseShownAd());
    h.RunFrames(2);
    ASSERT_EQ(Receiver().calls.size(), 1u);
    EXPECT_TRUE(Receiver().calls[0].isSuccess);
    EXPECT_EQ(Receiver().calls[0].thread, main);
    EXPECT_EQ(sim->LiveAdCount(AdFormat::Rewarded), 1);
}

TEST_F(AdsFixture, AnswersArrivingAfterTheManagerIsGoneLeakNothing) {
    sim->Settings().latencySeconds = 0.05f;
    Boot();
    Gm().LoadInterstitialAds();
    Gm().LoadRewardedAds();
    h.engine.Destroy(&Gm().GetObject());
    h.RunFrames(10);
    EXPECT_EQ(sim->LiveAdCount(AdFormat::Interstitial), 0);
    EXPECT_EQ(sim->LiveAdCount(AdFormat::Rewarded), 0);
    EXPECT_EQ(sim->LiveAdCount(AdFormat::Banner), 0);
}

}  // namespace
