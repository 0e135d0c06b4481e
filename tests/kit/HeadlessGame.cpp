/*
 * Assembles a game from a GameSetup: the chosen services are gathered in one GameServices, then
 * moved into the harness's engine, where later lookups find them.
 */
#include "HeadlessGame.h"

#include <utility>

#include "GameServices.h"
#include "engine/core/Object.h"
#include "engine/ui/UISystem.h"

namespace kit {

engine::ads::SimulatedAdSettings QuickAds() {
    engine::ads::SimulatedAdSettings s;
    s.interstitialCloseAfter = 0;
    s.rewardedSeconds = 0.5f;
    return s;
}

HeadlessGame::HeadlessGame(GameSetup setup) : h(setup.screen) {
    if (setup.assets) h.engine.GetAssets().AddRoot(ZV_ASSET_DIR);
    GameServices services;
    services.store = setup.store ? std::move(setup.store) : std::make_unique<engine::MemoryStore>();
    services.web = std::move(setup.web);
    if (setup.audio) services.audio = std::make_unique<engine::HeadlessAudio>();
    if (setup.ads) services.ads = std::make_unique<engine::ads::SimulatedAdNetwork>(h.engine, *setup.ads);
    if (setup.review) {
        // A name given in the setup is kept; only an empty one takes the game's own.
        if (setup.review->appName.empty()) setup.review->appName = kGameName;
        services.review = std::make_unique<engine::review::SimulatedReviewStore>(h.engine, *setup.review);
    }
    // Runs last, because either call takes the services over and leaves the local bundle spent.
    if (setup.content)
        StartGame(h.engine, std::move(services));
    else
        InstallGameServices(h.engine, std::move(services));
}

bool HeadlessGame::Shown(std::string_view path) const {
    engine::Object* o = h.Find(path);
    // A missing object gives false, and so does one that exists under an inactive parent.
    return o && o->ActiveInHierarchy();
}

}  // namespace kit
