/*
 * Bridges two scenes: spins an icon, has the next scene's assets fetched meanwhile, then loads
 * that scene. Awake() settles the scene name, starts Animate() and, for a case, asks for the
 * downloads and preloads the main pictures. After the spin Animate() polls NextSceneAssets() until
 * everything is here, or hands over to GiveUpOnCase(), which names the case list as the next scene
 * instead.
 */
#include "menus/LoadingManager.h"

#include <algorithm>

#include "audio/SEConst.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Templates.h"
#include "data/Util.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "menus/Toast.h"

namespace {

constexpr float kFetchPollSeconds = 0.1f;

/// The card saying a case could not be downloaded: the save notice's card,
/// kept across the change to the case list; one for the whole run.
engine::Ref<Toast> gFetchNotice;

// The card is made on the first failure and reused afterwards. If it cannot be made, the player
// gets no notice but the return to the case list still goes ahead.
void SayFetchFailed(engine::Engine& engine) {
    Toast* toast = gFetchNotice.Get();
    if (!toast) {
        toast = Toast::MakeKept(engine, templates::kSaveNotice, 4);
        if (!toast) return;
        gFetchNotice = toast;
    }
    toast->Show(LoadingManager::kFetchFailedText);
}

}  // namespace

// The first prefix has no closing underscore, so it also covers the _01 and _02 pictures that an
// extended stage preloads.
std::vector<std::string> LoadingManager::CaseAssets(int stage) {
    const std::string nn = Const::TwoDigits(stage);
    return {"Quest/Main/q_" + nn, "Quest/Chara/C" + nn + "_", "Quest/Item/Q" + nn + "_",
            "Audio/BGM/" + std::string(SEConst::BGM_Main_title)};
}

void LoadingManager::Awake() {
    // Settled before anything below reads it: Animate() loads whatever name stands here when the
    // spin is over.
    if (GameManager::CurrentScene().empty()) GameManager::CurrentScene(std::string(Util::SCENE_TITLE));
    StartRoutine(Animate());
    if (GameManager::CurrentScene() == Util::SCENE_GAME) {
        const int stage = GameManager::StageNumber();
        const std::string nn = Const::TwoDigits(stage);
        auto& assets = GetEngine().GetAssets();
        // The spin is the time to download the case where the platform
        // fetches late, and to decode its big pictures off the main thread.
        NextSceneAssets();
        if (Util::IsExtendedStage(stage)) {
            assets.Preload("Quest/Main/q_" + nn + "_01");
            assets.Preload("Quest/Main/q_" + nn + "_02");
        } else {
            assets.Preload("Quest/Main/q_" + nn);
        }
    }
}

void LoadingManager::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->CheckNetwork();
}

// Asks for every prefix on each call, without stopping at the first one still missing, so that all
// the downloads get under way together. Animate() repeats the call as its poll, so Fetch() has to
// bear being asked again for the same prefix.
engine::AssetArrival LoadingManager::NextSceneAssets() {
    if (GameManager::CurrentScene() != Util::SCENE_GAME) return engine::AssetArrival::Here;
    auto& assets = GetEngine().GetAssets();
    engine::AssetArrival least = engine::AssetArrival::Here;
    for (const std::string& prefix : CaseAssets(GameManager::StageNumber()))
        least = std::max(least, assets.Fetch(prefix));  // Here < Coming < Failed
    return least;
}

engine::Routine LoadingManager::Animate() {
    if (engine::Object* o = icon.Get())
        GetEngine().GetTweens().RotateAround(o->Id(), {0, 0, 1}, kSpinDegrees, kSpinSeconds);
    co_await engine::WaitSeconds{kSpinSeconds};
    // The first check comes before any pause, so assets already here cost no time beyond the spin.
    // `waited` adds up the pauses asked for, not the clock: 30 s is about 300 polls of 0.1 s, and
    // slow frames stretch it.
    for (float waited = 0;; waited += kFetchPollSeconds) {
        const engine::AssetArrival arrival = NextSceneAssets();
        if (arrival == engine::AssetArrival::Here) break;
        if (arrival == engine::AssetArrival::Failed || waited >= kFetchTimeoutSeconds) {
            GiveUpOnCase();
            co_return;
        }
        co_await engine::WaitSeconds{kFetchPollSeconds};
    }
    GetEngine().LoadScene(GameManager::CurrentScene());
}

void LoadingManager::GiveUpOnCase() {
    engine::Log::Error("[assets] case " + Const::TwoDigits(GameManager::StageNumber()) + " could not be downloaded");
    SayFetchFailed(GetEngine());
    // Renamed before loading, or the scene loaded would be the very case that failed.
    GameManager::CurrentScene(std::string(Util::SCENE_STAGE_SELECT));
    GetEngine().LoadScene(GameManager::CurrentScene());
}
