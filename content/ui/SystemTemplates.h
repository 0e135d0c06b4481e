#pragma once
// The look of the interface the game puts up by itself (game/data/Templates.h).
namespace engine {
class Engine;
}

namespace ui {

/// Registers the game's own templates with `engine`.
void RegisterSystemTemplates(engine::Engine& engine);

}  // namespace ui
