// The game as a web page: the canvas, the progress store on IndexedDB, the
// browser's fetch for the contact form, the simulated ad network, the game's
// content, and the browser's frame loop. By the time main runs, the page's
// start-up script (engine/backends/web/platform.js) has loaded the saved progress from IndexedDB and
// the packaged assets are in the in-memory file system.
//
// The page reads how far the game is through window.zelvantis (see
// Publish): ready once the first frame is on screen, the scene, and whether
// the last write has reached storage. Module.zvFind(path) gives where an
// object of the UI is on the page, for the browser tests.
#include <emscripten.h>

#include <memory>
#include <string>

#include "GameServices.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/simulated/SimulatedAdNetwork.h"
#include "engine/backends/web/BrowserLoop.h"
#include "engine/backends/web/WebFetch.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/backends/web/WebStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/review/NoStoreReview.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

// The page's one game; never destroyed (a page ends by being closed).
engine::Engine* gEngine = nullptr;
engine::WebPlatform* gPlatform = nullptr;
std::string gAnswer;  // the last answer handed to JavaScript, alive until the next

// clang-format off
EM_JS(void, jsPublish, (const char* json), {
    window.zelvantis = Object.assign(window.zelvantis || {}, JSON.parse(UTF8ToString(json)));
});
EM_JS(void, jsFirstFrame, (), {
    if (window.zelvantis) window.zelvantis.firstFrameMs = performance.now();
    if (window.ZvShell) window.ZvShell.started();  // the service worker may download the build now
    Module.zvFetchRemainingAssets();                 // the cases' pictures, while the title is up
});
// clang-format on

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

/// The state the page and its tests read, as JSON (owned by this module
/// until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_state() {
    if (!gEngine) return "{}";
    const int stage = GameManager::StageNumber();
    gAnswer = "{\"scene\":" + Quoted(gEngine->ActiveSceneName()) + ",\"stage\":" + std::to_string(stage) +
              ",\"cleared\":" + std::to_string(stage > 0 && Progress::Get(Const::ClearKey(stage)) == stage) +
              ",\"durable\":" + std::string(gEngine->Store().Durable() ? "true" : "false") +
              ",\"presented\":" + std::to_string(gPlatform->PresentedFrames()) + "}";
    return gAnswer.c_str();
}

/// The progress value under `key`, for the tests.
extern "C" EMSCRIPTEN_KEEPALIVE int zv_progress(const char* key) { return Progress::Get(key); }

/// Marks the tutorial done and the cases before `stage` cleared, as a player
/// who has come that far, for the tests (the stage list then offers `stage`).
extern "C" EMSCRIPTEN_KEEPALIVE void zv_reach_case(int stage) {
    Progress::Set(Const::TUTORIAL_PLAY, 1);
    for (int s = 1; s < stage; ++s) Progress::Set(Const::ClearKey(s), s);
}

/// Where the UI object at `path` is, in CSS pixels of the page, and whether
/// it is shown: {"shown":true,"x":..,"y":..,"w":..,"h":..}; {} when there is
/// no such object.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_find(const char* path) {
    engine::Object* o = gEngine ? gEngine->UI().FindPath(path) : nullptr;
    auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return "{}";
    const engine::Rect r = rt->ScreenRect();
    const float ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    gAnswer = "{\"shown\":" + std::string(gEngine->UI().IsShown(o) ? "true" : "false") +
              ",\"x\":" + std::to_string(r.x / ratio) + ",\"y\":" + std::to_string(r.y / ratio) +
              ",\"w\":" + std::to_string(r.w / ratio) + ",\"h\":" + std::to_string(r.h / ratio) + "}";
    return gAnswer.c_str();
}

int main() {
    auto* platform = new engine::WebPlatform(ZV_VERSION);
    if (!platform->Ok()) {
        engine::Log::Error("[web] the canvas could not be drawn on (WebGL unavailable?)");
        jsPublish("{\"error\":\"no canvas\"}");
        return 1;
    }
    auto* engine = new engine::Engine(*platform);
    gEngine = engine;
    gPlatform = platform;
    engine->GetAssets().AddRoot("/assets");
    GameServices services;
    services.store = engine::WebStore::Open("/save/progress.db", Progress::AllKeys());
    services.web = std::make_unique<engine::WebFetch>();
    services.ads = std::make_unique<engine::ads::SimulatedAdNetwork>(*engine);
    // A page has no store of its own to ask for a review: every request
    // answers with an error code, as on a desktop.
    services.review = std::make_unique<engine::review::NoStoreReview>(*engine);
    // The browser lets sound start only after the page was touched: SDL
    // resumes its audio then (autoResumeAudioContext).
    services.audio = std::make_unique<engine::SdlAudio>();
    StartGame(*engine, std::move(services));
    engine->LoadSceneNow("SplashScene");
    jsPublish("{\"ready\":false}");
    engine::RunBrowserLoop(*engine, *platform, [] {
        jsFirstFrame();
        jsPublish("{\"ready\":true}");
    });
    return 0;
}
