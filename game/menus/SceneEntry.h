#pragma once
// What every menu scene does first when it is created.
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class Object;
}

namespace scene_entry {

/// Without the persistent game manager (the scene was started on its own),
/// loads the splash scene at once and returns true: the caller then does
/// nothing else.
bool GoToSplashIfNoGameManager(engine::Engine& e);

/// The canvas rule: match the screen height when height / width is at most
/// 1.77, the width otherwise.
void ApplyCanvasMatch(const engine::ObjectRef& canvas);

/// Whether the back key (Escape, Android back) may act now: not while a
/// full-screen ad holds the screen, nor while `cover` catches taps (a fade
/// towards another scene, a verdict's suspense).
bool BackKeyMayAct(engine::Engine& e, const engine::Object* cover);

}  // namespace scene_entry
