// The desktop game: a window, the progress store in the per-user data
// folder, the game's content, and a frame loop that sleeps while nothing on
// screen moves.
#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameServices.h"
#include "data/Progress.h"
#include "ads/AdDevPanel.h"
#include "menus/SplashManager.h"
#include "engine/backends/simulated/SimulatedAdNetwork.h"
#include "engine/review/NoStoreReview.h"
#include "engine/backends/simulated/SimulatedReviewStore.h"
#include "Options.h"
#include "engine/backends/curl/CurlWeb.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlDevGui.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UISystem.h"
#include "AssetFolder.h"
#include "AutoPilot.h"
#include "FrameLoop.h"
#include "settings/OutreachSettings.h"

namespace fs = std::filesystem;


int main(int argc, char** argv) {
    // Pictures and drawn text lines come and go in blocks of tens of
    // kilobytes to megabytes. A fixed threshold keeps every such block in a
    // mapping of its own, given back to the system when freed (glibc
    // otherwise raises the threshold after the first free and serves later
    // blocks from a heap that only ever grows).
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    Options options = ParseOptions(argc, argv);
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "zelvantis: %s\n\n%s", options.error.c_str(), UsageText());
        return 2;
    }

    engine::SdlWindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.editor = options.dev;
    window.softwareRenderer = options.softwareRenderer;
    window.hidden = options.hidden;
    window.appVersion = ZV_VERSION;
    window.title = kGameName;
    engine::SdlPlatform platform(window);
    if (!platform.Ok()) {
        std::fprintf(stderr, "zelvantis: could not open a window (see the error above)\n");
        return 1;
    }

    engine::Engine engine(platform);
    const std::string assetDir = FindAssetDir(options);
    if (std::string missing = DescribeMissingAssets(assetDir); !missing.empty()) engine::Log::Error(missing);
    engine.GetAssets().AddRoot(assetDir);
    std::string dataDir = options.dataDir.empty() ? DefaultDataDir(options.dev) : options.dataDir;
    // The contact form's posts; the option, then the environment, may point
    // it elsewhere (checked with the other options).
    if (!options.contactServer.empty()) settings::ContactServer() = options.contactServer;

    GameServices services;
    // A damaged file is salvaged key by key as well: the game knows every key it writes.
    services.store = engine::SqliteStore::Open(fs::path(dataDir) / "progress.db", Progress::AllKeys());
    services.web = std::make_unique<engine::CurlWeb>();
    // Advertising: the simulated network, its ads labelled as test ads.
    services.ads = std::make_unique<engine::ads::SimulatedAdNetwork>(engine);
    // The store's in-app review service: a desktop has no store, so a normal
    // run answers every request with an error code; a development run gets
    // the simulated store and its review card.
    if (options.dev)
        services.review = std::make_unique<engine::review::SimulatedReviewStore>(
            engine, engine::review::SimulatedReviewSettings{.appName = kGameName});
    else
        services.review = std::make_unique<engine::review::NoStoreReview>(engine);
    // Sound through SDL2_mixer (the device opens after the first frame); in a
    // development run, the ImGui overlay for the debug panels and buttons
    // that show a test interstitial and video.
    services.audio = std::make_unique<engine::SdlAudio>();
    if (options.dev) {
        services.devGui = std::make_unique<engine::SdlDevGui>(platform);
        services.tools.push_back(std::make_unique<AdDevPanel>());
    }
    // Testing: the game plays itself.
    if (options.autoplay) services.tools.push_back(std::make_unique<AutoPilot>(engine, options.autoplaySeed));

    SplashManager::OpenCase() = options.openCase;
    StartGame(engine, std::move(services));
    engine.LoadSceneNow("SplashScene");
    int rc = RunFrameLoop(engine, platform, options.quitAfterFrames, options.reportFirstFrame,
                          options.quitAfterSeconds, options.speed);
    if (!options.screenshot.empty() && !platform.SaveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "zelvantis: could not save %s\n", options.screenshot.c_str());
        rc = 1;
    }
    // Quitting is instant: every write of progress is on disk when it
    // returns, and the progress file is closed here; the rest (scenes, the
    // window, the sound device, whose closing alone waits for two buffers
    // to drain) the system takes back at once.
    engine.SetStore(std::make_unique<engine::MemoryStore>());
    std::fflush(nullptr);
    std::_Exit(rc);
}
