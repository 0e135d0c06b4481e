// The simulated network's screens live on a canvas kept across scenes: they
// must go with the network that drew them.
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace {
using adtest::AdFormat;
using adtest::AdsFixture;

TEST_F(AdsFixture, ReplacingTheNetworkTakesItsBannerAlong) {
    Boot();
    ASSERT_TRUE(sim->BannerOnScreen(AdFormat::Banner));
    h.engine.SetService<engine::ads::MobileAds>(std::make_unique<engine::ads::SimulatedAdNetwork>(h.engine));
    // A tap on the old banner would reach the old network's handler.
    EXPECT_FALSE(h.Tap("TestAdCanvas/Banner")) << "hidden at once";
    h.RunFrames(1);
    EXPECT_FALSE(h.Tap("TestAdCanvas/Banner"));
}

}  // namespace
