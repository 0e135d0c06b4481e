#pragma once
// The real game on the headless backend, for the tests, the bench and the
// stress tool: the built assets, the game's content and the services a
// player's device would give it (GameServices), in memory.
//
//     kit::HeadlessGame game;            // a fresh install
//     game.h.engine.LoadSceneNow("SplashScene");
//     game.h.RunFrames(30);
//
// The services are chosen once, in GameSetup: a test that wants another
// one says so there rather than swapping it in later. What the kit hands
// out for them (Live) is looked up at each use, never a pointer kept from
// the start.
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/backends/headless/Harness.h"
#include "engine/backends/headless/HeadlessAudio.h"
#include "engine/backends/simulated/SimulatedAdNetwork.h"
#include "engine/backends/simulated/SimulatedReviewStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/web/WebService.h"

namespace kit {

/// Ads as a test player meets them: an interstitial closes at once, a
/// video pays after 0.5 s.
engine::ads::SimulatedAdSettings QuickAds();

/// What the headless game starts with.
struct GameSetup {
    engine::Vec2 screen{720, 1280};
    bool assets = true;   // the built assets folder
    bool content = true;  // the game's scenes and templates, started afresh (StartGame)
    std::unique_ptr<engine::KeyValueStore> store;  // null: a fresh MemoryStore
    bool audio = true;    // the headless recorder
    std::optional<engine::ads::SimulatedAdSettings> ads = QuickAds();  // none: no ad network
    std::optional<engine::review::SimulatedReviewSettings> review;    // none: no review service
    std::unique_ptr<engine::WebService> web;                          // null: no posts
};

/// One of the game's services, looked up in its engine at each use: it
/// reads as the service plugged in now (null when there is none), so that
/// nothing can hold on to one that was replaced and freed.
template <class T>
class Live {
public:
    explicit Live(std::function<T*()> find) : find_(std::move(find)) {}
    T* get() const { return find_(); }
    operator T*() const { return get(); }
    T* operator->() const {
        T* t = get();
        assert(t && "the game has no such service");
        return t;
    }
    T& operator*() const { return *operator->(); }

private:
    std::function<T*()> find_;
};

class HeadlessGame {
public:
    explicit HeadlessGame(GameSetup setup = {});
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Harness h;

    /// The game's service of type T (HeadlessAudio, SimulatedAdNetwork,
    /// SimulatedReviewStore, a WebService, ...).
    template <class T>
    Live<T> Service() {
        return Live<T>([e = &h.engine] { return e->GetService<T>(); });
    }
    Live<engine::HeadlessAudio> Audio() { return Service<engine::HeadlessAudio>(); }
    Live<engine::ads::SimulatedAdNetwork> Ads() { return Service<engine::ads::SimulatedAdNetwork>(); }
    Live<engine::review::SimulatedReviewStore> Review() { return Service<engine::review::SimulatedReviewStore>(); }
    /// The progress store.
    engine::KeyValueStore& Store() const { return const_cast<engine::Engine&>(h.engine).Store(); }
    /// The store as a service like the others.
    Live<engine::KeyValueStore> LiveStore() {
        return Live<engine::KeyValueStore>([e = &h.engine] { return &e->Store(); });
    }
    /// The store when it is a MemoryStore (the kit's own, unless the setup gave one).
    Live<engine::MemoryStore> Memory() {
        return Live<engine::MemoryStore>([e = &h.engine] { return dynamic_cast<engine::MemoryStore*>(&e->Store()); });
    }

    /// Whether the element at `path` exists and is shown.
    bool Shown(std::string_view path) const;
};

}  // namespace kit
