#pragma once
// Keeps an element of a screen clear of the ads on the bottom edge, at every
// window shape: the banner's area on ordinary screens, the 300 × 250
// rectangle where a screen shows it. Works out the ads' height in the
// element's canvas units every frame, so a resized window or a banner
// swapped for the rectangle is followed before the next drawing.
//
// For elements of the game's canvases (720 × 1280 reference, the game's
// match rule) whose parents fill the canvas: the ads' height is converted
// with that canvas's scale.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace ui {

class AdClearance : public engine::Component {
public:
    enum class Keep {
        Banner,    // the banner's area, whether or not the banner has loaded
        BottomAd,  // whichever bottom ad the screen asked for (rectangle or banner)
    };
    enum class How {
        Lift,     // a bar anchored at the bottom edge: raised to sit above the ads
        Shorten,  // a stretched element: its bottom edge (as laid out) raised above the ads
        Fit,      // a centred card: centred in the free band, shrunk if taller than it
    };
    Keep keep = Keep::Banner;
    How how = How::Lift;
    float gap = 12;     // canvas units between the ads and the element
    float top = 24;     // Fit: canvas units kept free at the top edge

    /// The height (canvas units of a 720 × 1280 canvas scaled to the window)
    /// that `keep` asks to be left free at the bottom edge now.
    static float ReservedUnits(Keep keep);
    /// The canvas's size in canvas units for the window of this moment.
    static engine::Vec2 CanvasUnits();
    /// Takes the element's layout as it is now as the one to keep clear
    /// (after its owner laid it out anew), and applies it.
    void Recapture() {
        captured_ = false;
        Apply();
    }

protected:
    // On showing (a page shown by a delayed call is laid out before the next
    // Update) and every frame after.
    void OnEnable() override { Apply(); }
    void Update(float) override { Apply(); }

private:
    // What the element's place follows; while none of it changes, the
    // element stays where the last Apply put it.
    struct Inputs {
        engine::Vec2 screen;
        float adPixels = 0;
        Keep keep = Keep::Banner;
        How how = How::Lift;
        float gap = 0, top = 0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    void Apply();
    engine::Vec2 baseSize_{};
    float baseY_ = 0;
    bool captured_ = false;
    Inputs applied_;
};

/// Adds an AdClearance to `o` and applies it at once; returns it.
AdClearance& KeepClearOfAds(engine::Object* o, AdClearance::How how, AdClearance::Keep keep = AdClearance::Keep::Banner);

}  // namespace ui
