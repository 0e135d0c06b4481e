#pragma once
// The services the game runs on, in one place for everyone who starts it:
// the desktop app, the bench, the stress tool and the tests' headless
// game. Each chooses the backends (a SQLite file or memory, SDL's mixer or
// the recorder, ...); the slots, the order they are plugged in and the
// start of the game are the same for all.
#include <memory>
#include <vector>

#include "engine/ads/MobileAds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/devgui/DevGui.h"
#include "engine/review/ReviewService.h"
#include "engine/store/KeyValueStore.h"
#include "engine/web/WebService.h"

namespace engine {
class Engine;
}

/// The game's name, as its window and its store page show it.
inline constexpr const char* kGameName = "Zelvantis";

/// One slot per service the game asks the engine for. An empty slot stays
/// empty: the game runs without it (no sound, no ads, no posts), and an
/// empty store leaves the engine's own.
struct GameServices {
    std::unique_ptr<engine::KeyValueStore> store;           // the progress
    std::unique_ptr<engine::WebService> web;                // the contact form's posts
    std::unique_ptr<engine::ads::MobileAds> ads;            // advertising
    std::unique_ptr<engine::review::ReviewService> review;  // the store's review request
    std::unique_ptr<engine::AudioSystem> audio;             // sound
    std::unique_ptr<engine::DevGui> devGui;                 // the debug panels' overlay
    /// Development and testing tools (the ad buttons, the self-player),
    /// plugged in last so that each frame they see what the game's own
    /// services left.
    std::vector<std::unique_ptr<engine::Service>> tools;
};

/// Plugs every filled slot into `engine`, which owns the services from then
/// on, for as long as it lives. Call once, before the first scene loads.
void InstallGameServices(engine::Engine& engine, GameServices services);

/// InstallGameServices, then the game's scenes and templates; the game's
/// current scene and stage start afresh (a second game on the same process
/// starts as a new process would). The caller then loads "SplashScene".
void StartGame(engine::Engine& engine, GameServices services);
