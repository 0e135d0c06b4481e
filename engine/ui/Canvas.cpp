/*
 * Turns a screen size into one canvas scale, or 1 for non-positive sizes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    // Ratios 2 and 0.5 at match 0.5 give 1.
    return std::pow(2.f, logW + (logH - logW) * matchWidthOrHeight);
}

}  // namespace engine
