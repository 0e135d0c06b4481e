#pragma once
// The builders of the game's scenes (scene content).
namespace engine {
class Engine;
}

namespace scenes {

void BuildSplashScene(engine::Engine& e);
void BuildLoadingScene(engine::Engine& e);
void BuildTitleScene(engine::Engine& e);
void BuildStageSelectScene(engine::Engine& e);
void BuildGamePlayScene(engine::Engine& e);

}  // namespace scenes
