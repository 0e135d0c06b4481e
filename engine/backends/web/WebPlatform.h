#pragma once
// The browser backend: the SDL backend on the page's canvas (SDL's
// emscripten port turns the browser's touches into finger events and draws
// through WebGL), with what differs in a page:
//   - the device facts come from the browser (PlatformKind::Browser);
//   - a link opens in a new tab;
//   - the browser's back gesture is the back key, as Escape is;
//   - the page being hidden (another tab, the phone locked) pauses the game;
//   - there is no idle wait: the browser calls each frame, and the loop
//     sleeps between them when nothing is due (BrowserLoop.h).
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"

namespace engine {

class WebPlatform final : public SdlPlatform {
public:
    /// Opens the canvas at the page's size in CSS pixels, drawn at the
    /// device's pixel ratio. Check Ok() afterwards.
    explicit WebPlatform(std::string appVersion);
    ~WebPlatform() override;

    void PumpEvents(Engine& engine) override;
    /// Real time since the last step, as game time. A stall (a slow frame,
    /// a hidden tab) counts as one short step, unless the loop let the time
    /// pass on purpose because nothing was due (SetIdled).
    int64_t NextStepNs() override;
    /// The loop skipped frames because nothing was due: the next step takes
    /// the whole time, so that the timers waited for come due.
    void SetIdled() { idled_ = true; }
    /// True when input waits to be read (a touch, a key, a resize, a back
    /// gesture): the loop runs a frame for it even when nothing is due.
    bool InputWaiting() const;
    /// The browser owns the wait between frames: returns at once.
    void WaitForEvents(int64_t timeoutNs) override {}
    /// Wakes the sleeping frame loop (BrowserLoop.h). Main thread only: this
    /// build has no other.
    void WakeUp() override;
    /// The browser's description of the device (WebDevice.cpp), as
    /// PlatformKind::Browser. Reachability is navigator.onLine: false only
    /// when the browser knows it is offline.
    DeviceInfo Device() const override;
    /// The files the build left out of the preloaded package (assets.json)
    /// are fetched into /assets by the page (platform.js): the first call
    /// for a prefix starts their download.
    AssetArrival FetchAssets(std::string_view prefix) override;
    /// window.open in a new tab, without access back to the game's page.
    /// False when the browser refused (a popup blocker).
    bool OpenURL(const std::string& url) override;

private:
    double lastStepMs_ = -1;
    bool idled_ = false;
};

}  // namespace engine
