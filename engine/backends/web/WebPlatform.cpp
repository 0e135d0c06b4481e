#include "engine/backends/web/WebPlatform.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/backends/common/WebAddress.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The platform whose page-visibility notices go to its engine (one page,
// one game).
WebPlatform* gPlatform = nullptr;
Engine* gEngine = nullptr;

// clang-format off
EM_JS(int, jsCanvasCssWidth, (), { return Math.max(1, Math.round(Module.canvas.getBoundingClientRect().width)); });
EM_JS(int, jsCanvasCssHeight, (), { return Math.max(1, Math.round(Module.canvas.getBoundingClientRect().height)); });

// The page's back gesture (tools/web/zv-shell.js calls Module.zvBack) is
// counted here and read as the back key at the next frame; a page hidden
// or shown again is told at once.
EM_JS(void, jsWatchPage, (), {
    Module.zvBackPresses = 0;
    Module.zvBack = function () { Module.zvBackPresses++; };
    document.addEventListener('visibilitychange', function () {
        Module._zv_web_visibility(document.hidden ? 1 : 0);
    });
});
EM_JS(int, jsBackPresses, (), { return Module.zvBackPresses | 0; });
EM_JS(int, jsTakeBackPresses, (), { const n = Module.zvBackPresses | 0; Module.zvBackPresses = 0; return n; });

EM_JS(void, jsWake, (), { Module.zvWake(); });
// 1 Android, 2 iOS (an iPhone or iPad), 0 anything else (platform.js).
EM_JS(int, jsDeviceSystem, (), { return Module.zvDeviceSystem(); });
EM_JS(int, jsFetchAssets, (const char* prefix), { return Module.zvFetchAssets(UTF8ToString(prefix)); });
EM_JS(int, jsOpenTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

SdlWindowOptions PageWindow(std::string appVersion) {
    SdlWindowOptions o;
    o.width = jsCanvasCssWidth();
    o.height = jsCanvasCssHeight();
    o.appVersion = std::move(appVersion);
    return o;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zv_web_visibility(int hidden) {
    if (!gPlatform) return;
    // Called by the page between frames: a hidden page gets no frames, so the
    // game hears it now, and the sound stops with it.
    SDL_PauseAudio(hidden);
    if (gEngine) gEngine->NotifyApplicationPause(hidden != 0);
}

WebPlatform::WebPlatform(std::string appVersion) : SdlPlatform(PageWindow(std::move(appVersion))) {
    jsWatchPage();
    gPlatform = this;
}

WebPlatform::~WebPlatform() {
    gPlatform = nullptr;
    gEngine = nullptr;
}

void WebPlatform::PumpEvents(Engine& engine) {
    gEngine = &engine;
    SdlPlatform::PumpEvents(engine);
    if (jsTakeBackPresses() > 0) engine.GetInput().PressBack();
}

int64_t WebPlatform::NextStepNs() {
    constexpr double kMaxStepMs = 100;         // a stall counts as 0.1 s of game time
    constexpr double kMaxIdleStepMs = 3.6e6;  // one hour
    const double now = emscripten_get_now();
    const double step = lastStepMs_ < 0 ? 0 : now - lastStepMs_;
    lastStepMs_ = now;
    const double limit = std::exchange(idled_, false) ? kMaxIdleStepMs : kMaxStepMs;
    return static_cast<int64_t>(std::clamp(step, 0.0, limit) * 1e6);
}

bool WebPlatform::InputWaiting() const {
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 || jsBackPresses() > 0;
}

void WebPlatform::WakeUp() { jsWake(); }

AssetArrival WebPlatform::FetchAssets(std::string_view prefix) {
    switch (jsFetchAssets(std::string(prefix).c_str())) {
        case 0: return AssetArrival::Here;
        case 1: return AssetArrival::Coming;
        default: return AssetArrival::Failed;
    }
}

DeviceInfo WebPlatform::Device() const {
    DeviceInfo d = SdlPlatform::Device();  // the browser's facts (WebDevice.cpp)
    d.kind = PlatformKind::Browser;
    switch (jsDeviceSystem()) {
        case 1: d.system = DeviceSystem::Android; break;
        case 2: d.system = DeviceSystem::IOS; break;
        default: d.system = DeviceSystem::Other; break;
    }
    return d;
}

bool WebPlatform::OpenURL(const std::string& url) {
    if (!AllowOpening(url)) return false;
    if (jsOpenTab(url.c_str())) return true;
    Log::Debug("[web] the browser did not open a tab (a popup blocker?)");
    return false;
}

}  // namespace engine
