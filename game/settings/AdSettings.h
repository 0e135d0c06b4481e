#pragma once
// The ad unit identifiers the ad network issues to the publisher, one per
// format. These are placeholders: the simulated network accepts any value,
// and a store build puts the issued identifiers here. They are not secrets.
#include <string_view>

namespace AdSettings {

inline constexpr std::string_view BannerAdUnitId = "zelvantis-test-banner";
inline constexpr std::string_view RectangleAdUnitId = "zelvantis-test-rectangle";
inline constexpr std::string_view InterstitialAdUnitId = "zelvantis-test-interstitial";
inline constexpr std::string_view RewardedAdUnitId = "zelvantis-test-rewarded";
inline constexpr std::string_view AppOpenAdUnitId = "zelvantis-test-app-open";

}  // namespace AdSettings
