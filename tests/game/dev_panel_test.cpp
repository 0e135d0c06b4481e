// Development runs: two buttons above every scene ask for a test
// interstitial and a rewarded video, so both can be seen in a real window.
#include <memory>

#include "GameFixture.h"
#include "ads/AdDevPanel.h"

namespace {

using engine::ads::AdFormat;

class DevPanel : public test::GameFixture {};

TEST_F(DevPanel, ItsButtonsShowATestInterstitialAndARewardedVideoAboveEveryScene) {
    h.engine.SetService(std::make_unique<AdDevPanel>());
    ASSERT_TRUE(Boot());
    Tap("AdDevCanvas/Interstitial");
    h.RunFrames(2);
    EXPECT_EQ(ads->ShownCount(AdFormat::Interstitial), 1);
    ASSERT_TRUE(ads->CloseShownAd());
    h.RunFrames(2);

    ASSERT_TRUE(EnterStage(7));
    Tap("AdDevCanvas/Rewarded");  // still there over another scene
    h.RunFrames(2);
    EXPECT_EQ(ads->ShownCount(AdFormat::Rewarded), 1);
}

}  // namespace
