#pragma once
// What every menu scene does first when it is created.
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}

namespace scene_entry {

/// Without the persistent game manager (the scene was started on its own),
/// loads the splash scene at once and returns true: the caller then does
/// nothing else.
bool GoToSplashIfNoGameManager(engine::Engine& e);

/// The canvas rule: match the screen height when height / width is at most
/// 1.77, the width otherwise.
void ApplyCanvasMatch(const engine::ObjectRef& canvas);

}  // namespace scene_entry
