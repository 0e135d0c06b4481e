#pragma once
// What a player sees of the simulated network's ads, drawn as engine UI on
// one kept canvas ("TestAdCanvas") above every scene: the banner and the
// 300 x 250 rectangle at the bottom edge, and the full-screen interstitial,
// rewarded and app-open screens with a countdown and a close button. Every
// area says plainly that it is a test ad.
//
// Paths, for tests: "TestAdCanvas/Banner", "TestAdCanvas/Rectangle",
// "TestAdCanvas/FullScreen", "TestAdCanvas/FullScreen/Close",
// "TestAdCanvas/FullScreen/Countdown".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/backends/simulated/SimulatedScreens.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}

namespace engine::ads {

class TestAdScreens {
public:
    TestAdScreens() = default;
    /// The screens go with their owner: the kept canvas is hidden at once
    /// and destroyed at the end of the frame, so that no tap reaches a
    /// network that was replaced (its handlers would hold a dead `this`).
    ~TestAdScreens();
    TestAdScreens(const TestAdScreens&) = delete;
    TestAdScreens& operator=(const TestAdScreens&) = delete;

    /// Drawn above every scene canvas (and below nothing the game makes).
    static constexpr int kSortOrder = 20000;

    /// What should be on screen.
    struct View {
        bool banner = false;
        int bannerHeightDp = 50;
        std::string bannerUnit;
        bool rectangle = false;
        std::string rectangleUnit;
        std::optional<AdFormat> fullScreen;  // Interstitial, Rewarded or AppOpen
        std::string fullScreenUnit;
        std::string countdown;  // the countdown line ("" hides it)
        bool closeShown = false;
    };

    /// Called when the player taps a banner area (Banner or Rectangle).
    std::function<void(AdFormat)> onBannerClicked;

    /// Brings the canvas in line with `view`, creating it (kept across scene
    /// loads) the first time. Main thread, outside a scene build.
    void Sync(Engine& engine, const View& view);
    /// Whether a screen point (pixels) lies on the close button or on the
    /// full-screen ad's body, as laid out in the last frame.
    bool OnClose(Vec2 screen) const;
    bool OnBody(Vec2 screen) const;

private:
    void Build(Engine& engine);

    ObjectRef canvas_, banner_, bannerLabel_, rectangle_, rectangleLabel_;
    ObjectRef fullScreen_, title_, kind_, body_, countdown_, close_;
    std::string shownKind_;
    // The handlers' way to tell that this is gone (belt and braces with the
    // canvas's destruction: a tap in the frame of the replacement).
    simulated::AliveGuard alive_;  // for the banners' handlers
};

}  // namespace engine::ads
