/*
 * Turns the saved clear keys into a run of unlocked buttons and leads on to a stage or back to the
 * title. Awake() either redirects to the splash and sets redirected_, which makes Update() and
 * OnEnable() stand down, or prepares the scene and fades the cover out. Leaving by a button fades
 * the cover in and changes scene half a second later. The dialog's events are listened to only
 * while the component is enabled.
 */
#include "menus/StageSelectManager.h"

#include <string>

#include "audio/BgmManager.h"
#include "audio/SEConst.h"
#include "audio/SoundControl.h"
#include "data/Const.h"
#include "data/CoroutineUtils.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "menus/SceneEntry.h"
#include "menus/StageCell.h"

namespace {
void Tap() {
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
}
}  // namespace

void StageSelectManager::Awake() {
    if (scene_entry::GoToSplashIfNoGameManager(GetEngine())) {
        redirected_ = true;
        return;
    }
    scene_entry::ApplyCanvasMatch(canvasUI);
    LoadStage();
    if (auto* bgm = BgmManager::Instance()) bgm->Play(std::string(SEConst::BGM_Top));
    if (auto* gm = GameManager::Instance()) {
        gm->BannerAds(true);
        gm->RectangleAds(false);
    }
    if (auto* c = cover.Get()) c->Hide();
}

void StageSelectManager::Update(float) {
    if (redirected_ || !GetEngine().GetInput().BackPressed()) return;
    // SelectStage() and SelectBack() show the cover, which then catches taps, so a back press
    // during their half second is dropped instead of starting a second scene change.
    if (!scene_entry::BackKeyMayAct(GetEngine(), cover ? &cover->GetObject() : nullptr)) return;
    if (auto* d = checkDialog.Get(); d && d->IsOpen()) {
        d->SelectBtn(0);
        return;
    }
    SelectBack();
}

void StageSelectManager::OnEnable() {
    if (redirected_) return;
    selectToken_ = CheckDialog::Select.Add(*this, [this](int32_t mid, int32_t v) { SelectDialog(mid, v); });
    closeToken_ = CheckDialog::DialogClose.Add(*this, [this] { DialogClose(); });
}

void StageSelectManager::OnDisable() {
    CheckDialog::Select.Remove(selectToken_);
    CheckDialog::DialogClose.Remove(closeToken_);
    selectToken_ = closeToken_ = 0;
}

void StageSelectManager::OnDestroy() {
    // The controller takes its cover, canvas and buttons with it.
    engine::Engine& e = GetEngine();
    if (auto* c = cover.Get()) e.Destroy(&c->GetObject());
    if (auto* c = canvasUI.Get()) e.Destroy(c);
    for (auto& b : stage_btn)
        if (auto* o = b.Get()) e.Destroy(o);
}

// `open` holds up to the first stage not cleared. That one is still playable; those after it are
// locked even if their own keys are set. Keys 1, 1, 0, 1 give clear_st 2, stage 3 playable and
// stage 4 locked.
void StageSelectManager::LoadStage() {
    clear_st = 0;
    bool open = true;
    for (size_t k = 0; k < stage_btn.size(); ++k) {
        int s = static_cast<int>(k) + 1;
        int32_t v = Progress::Get(Const::ClearKey(s));
        engine::Log::Debug("v:" + std::to_string(v));
        // A missing button or cell only loses its look: the key is still read and counted.
        StageCell* cell = stage_btn[k].Get() ? stage_btn[k].Get()->GetComponent<StageCell>() : nullptr;
        if (open && v >= 1) {
            if (cell) cell->SetData(true, true);
            ++clear_st;
        } else if (open) {
            if (cell) cell->SetData(true, false);
            open = false;
        } else {
            if (cell) cell->SetData(false, false);
        }
    }
}

void StageSelectManager::SelectStage(int st) {
    // With clear_st 2, stages 1 to 3 pass. MAX_STAGE is needed once all are cleared, when clear_st
    // + 1 lies past the last stage.
    if (st < 1 || st > Util::MAX_STAGE || st > clear_st + 1) return;
    Tap();
    // Set before the scene change, because LoadingManager reads it to choose which case to fetch.
    GameManager::StageNumber(st);
    if (auto* c = cover.Get()) c->Show();
    // Leaves time for the quick fade: 25 steps at one per frame take about 0.42 s at 60 frames a
    // second. The lambda captures nothing, so it does not need this controller to be alive.
    CoroutineUtils::CallWaitForSeconds(0.5f, [] { GameManager::ChangeScene(Util::SCENE_GAME); });
}

void StageSelectManager::SelectBack() {
    Tap();
    if (auto* c = cover.Get()) c->Show();
    CoroutineUtils::CallWaitForSeconds(0.5f, [] { GameManager::ChangeScene(Util::SCENE_TITLE); });
}

void StageSelectManager::SelectDialog(int, int v) {
    Tap();
    if (v == 1)
        CoroutineUtils::CallWaitForSeconds(0.3f, [] {
            // The engine is looked up when the delay ends, not captured. This loads the scene
            // directly, where SelectStage() goes through ChangeScene().
            if (auto* e = engine::Engine::Current()) e->LoadScene(Util::SCENE_GAME);
        });
}

void StageSelectManager::DialogClose() { Tap(); }
