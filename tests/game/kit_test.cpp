// The test kit's headless game: the services its setup chose, and what it
// hands out for them staying right when a service is replaced.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "TestSupport.h"

// GCC 12 reports moving a setup whose optional ad settings are empty as a
// read of uninitialised settings (the optional's flag guards them).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

TEST(Kit, TheGameRunsWithTheServicesItsSetupChose) {
    test::LogCapture log;
    kit::GameSetup bare;
    bare.content = false;
    bare.audio = false;
    bare.ads = std::nullopt;
    kit::HeadlessGame plain(std::move(bare));
    EXPECT_EQ(plain.Audio().get(), nullptr);
    EXPECT_EQ(plain.Ads().get(), nullptr);
    EXPECT_EQ(plain.Review().get(), nullptr);
    EXPECT_NE(plain.Memory().get(), nullptr) << "a fresh store in memory";
    EXPECT_FALSE(plain.h.engine.HasScene("SplashScene"));

    kit::GameSetup full;
    full.review = engine::review::SimulatedReviewSettings{};
    kit::HeadlessGame game(std::move(full));
    EXPECT_NE(game.Audio().get(), nullptr);
    EXPECT_NE(game.Review().get(), nullptr);
    EXPECT_EQ(game.Ads()->Settings().rewardedSeconds, 0.5f) << "the quick ads of a test player";
    EXPECT_TRUE(game.h.engine.HasScene("SplashScene"));
}

TEST(Kit, AReplacedServiceIsNeverReachedThroughWhatTheKitHandedOut) {
    test::LogCapture log;
    kit::HeadlessGame game;
    kit::Live<engine::ads::SimulatedAdNetwork> ads = game.Ads();
    ads->Settings().latencySeconds = 9;
    auto& fresh = game.h.engine.SetService<engine::ads::MobileAds>(
        std::make_unique<engine::ads::SimulatedAdNetwork>(game.h.engine));  // frees the first network
    EXPECT_EQ(ads.get(), &fresh);
    EXPECT_NE(ads->Settings().latencySeconds, 9) << "the new network's settings, not freed memory";
}

}  // namespace
