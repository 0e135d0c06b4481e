/*
 * Moves the chosen backends into the engine, then registers the content, then resets the scene and
 * stage.
 */
#include "GameServices.h"

#include <utility>

#include "GameContent.h"
#include "data/GameManager.h"
#include "engine/core/Engine.h"

void InstallGameServices(engine::Engine& engine, GameServices services) {
    // Passed on without a null check, unlike the slots below: an empty slot is left to SetStore to
    // deal with.
    engine.SetStore(std::move(services.store));
    if (services.web) engine.SetService(std::move(services.web));
    if (services.ads) engine.SetService(std::move(services.ads));
    if (services.review) engine.SetService(std::move(services.review));
    if (services.audio) engine.SetService(std::move(services.audio));
    if (services.devGui) engine.SetService(std::move(services.devGui));
    // Added in vector order; null entries are skipped.
    for (auto& tool : services.tools)
        if (tool) engine.AddService(std::move(tool));
}

void StartGame(engine::Engine& engine, GameServices services) {
    InstallGameServices(engine, std::move(services));
    RegisterGameContent(engine);
    GameManager::CurrentScene("");
    GameManager::StageNumber(0);
}
