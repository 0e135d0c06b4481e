#include "GameContent.h"

#include "engine/core/Engine.h"
#include "scenes/Scenes.h"

void RegisterGameContent(engine::Engine& engine) {
    engine.RegisterScene("SplashScene", scenes::BuildSplashScene);
    engine.RegisterScene("LoadingScene", scenes::BuildLoadingScene);
}
