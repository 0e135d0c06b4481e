/*
 * Hands the engine a builder function for each scene under the name the scene is loaded by, then
 * lets the panel and template modules add theirs; the scene builders are passed on, not called.
 */
#include "GameContent.h"

#include "engine/core/Engine.h"
#include "panels/InvestigationPanels.h"
#include "scenes/Scenes.h"
#include "ui/SystemTemplates.h"

void RegisterGameContent(engine::Engine& engine) {
    engine.RegisterScene("SplashScene", scenes::BuildSplashScene);
    engine.RegisterScene("LoadingScene", scenes::BuildLoadingScene);
    engine.RegisterScene("TitleScene", scenes::BuildTitleScene);
    engine.RegisterScene("StageSelectScene", scenes::BuildStageSelectScene);
    engine.RegisterScene("GamePlayScene", scenes::BuildGamePlayScene);
    RegisterInvestigationPanels(engine);
    ui::RegisterSystemTemplates(engine);
}
