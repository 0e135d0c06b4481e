/*
 * Computes adaptive banner heights and formats ad errors and responses as text.
 */
#include "engine/ads/AdTypes.h"

#include <algorithm>

namespace engine::ads {

AdSize AdSize::AnchoredAdaptive(int widthDp) {
    // Whole-number division, then the limits: 320 gives 45, raised to 50; 411 gives 58; 800 gives
    // 114, cut to 90.
    int height = std::clamp(widthDp / 7, 50, 90);
    return {widthDp, height, true};
}

std::string AdError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

std::string ResponseInfo::ToString() const { return "{ ResponseId: " + responseId + ", Adapter: " + adapter + " }"; }

}  // namespace engine::ads
