#pragma once
// Whether the case's play is covered: one of its panels, its menu, the
// tutorial's dialog or the shared dialog is up.
namespace engine {
class Engine;
}
class GamePlayManager;

/// True while anything of `m`'s scene lies over the picture and takes its taps.
bool AnyPanelOpen(const GamePlayManager& m, engine::Engine& e);
