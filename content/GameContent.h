#pragma once
// Registers every scene and template of the game with an engine.
namespace engine {
class Engine;
}

void RegisterGameContent(engine::Engine& engine);
