#pragma once
// A canvas: the root of a tree of UI elements drawn over the screen.
// Canvases draw in ascending sortOrder (then creation order); later canvases
// are on top and get touches first.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    int sortOrder = 0;
    /// Scale from canvas units to screen pixels, from the canvas scaler
    /// (1 without one). Set by the layout.
    float ScaleFactor() const { return scaleFactor_; }

private:
    friend class UISystem;
    float scaleFactor_ = 1;
};

/// Scales a canvas with the screen: the canvas is laid out at
/// referenceResolution and scaled to the screen, matching its width (0), its
/// height (1) or a blend in between (logarithmic, as usual for UI scalers).
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;  // 0 = match width, 1 = match height
    /// When set, the match is taken from it at every layout, for the screen
    /// of that moment: a window resized or a phone turned keeps the canvas
    /// fitted without a scene load.
    std::function<float(Vec2 screen)> matchForScreen;

    /// The scale factor for a screen of `screen` pixels.
    float ScaleFor(Vec2 screen) const;
    /// The usual phone rule, for matchForScreen: a screen no taller than
    /// 1.77 times its width (wider than 9:16) matches the height (1), a
    /// taller one the width (0).
    static float MatchHeightWhenWide(Vec2 screen) { return static_cast<double>(screen.y / screen.x) <= 1.77 ? 1.f : 0.f; }
};

}  // namespace engine
