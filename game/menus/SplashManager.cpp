/*
 * Sets up logging and, in the desktop editor, some saved progress, then leaves for the next scene
 * after a short delay.
 */
#include "menus/SplashManager.h"

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

void SplashManager::Start() {
    engine::Log::SetDebugEnabled(false);
    if (GetEngine().GetPlatform().Device().kind == engine::PlatformKind::DesktopEditor) {
        engine::Log::SetDebugEnabled(true);
        // StageSelectManager counts a value of 1 or more as cleared, so writing s itself clears
        // cases 1 to 24 and leaves case 25 open.
        for (int s = 1; s <= 24; ++s) Progress::Set(Const::ClearKey(s), s);
        Progress::Set(Const::TUTORIAL_PLAY, 1);
    }
    Invoke("GoTitle", 0.5f, [this] { GoTitle(); });
}

// Returned by reference so that callers can assign to it; GoTitle() reads it once, when the delay
// ends.
int& SplashManager::OpenCase() {
    static int stage = 0;
    return stage;
}

void SplashManager::GoTitle() {
    if (int stage = OpenCase(); stage >= 1 && stage <= 40) {
        GameManager::StageNumber(stage);
        GameManager::ChangeScene(Util::SCENE_GAME);
        return;
    }
    GameManager::ChangeScene(Util::SCENE_TITLE);
}
