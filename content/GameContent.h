#pragma once
// Registers every scene and template of the game with an engine: the one
// door from the content layer into a running game.
namespace engine {
class Engine;
}

void RegisterGameContent(engine::Engine& engine);
