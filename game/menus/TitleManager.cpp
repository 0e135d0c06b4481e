/*
 * Runs the title screen: decides what greets the player, then answers the buttons, the back key
 * and the quit dialog. Awake() redirects to the splash when there is no game manager; otherwise it
 * picks at most one all-clear panel, shows it at once or after the epilogue, and fades the cover
 * out. HandleBack() closes whatever is on top, one layer for each press. Saved keys decide the
 * panels and the start target, while the game manager's flags carry news from the run just played.
 */
#include "menus/TitleManager.h"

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
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "menus/EpilogueView.h"
#include "menus/SceneEntry.h"
#include "outreach/ContactView.h"
#include "outreach/ShareLinks.h"

namespace {
void SetShown(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* o = ref.Get()) o->SetActive(on);
}
}  // namespace

void TitleManager::Awake() {
    if (scene_entry::GoToSplashIfNoGameManager(GetEngine())) {
        redirected_ = true;
        return;
    }
    scene_entry::ApplyCanvasMatch(canvasUI);
    if (auto* bgm = BgmManager::Instance()) bgm->Play(std::string(SEConst::BGM_Top));
    GameManager* gm = GameManager::Instance();
    if (gm) {
        gm->RectangleAds(false);
        gm->BannerAds(true);
    }
    // The all-clear panels: chosen and their keys written now, as always.
    engine::ObjectRef panel;
    // CLEAR_REVIEW is written as the panel is chosen, so okview is not picked again on the next
    // visit. If isAllClear() is set as well, it is left standing, and okview2 gets its turn on a
    // later visit.
    if (Progress::Get(Const::ALL_CLEAR) == 1 && Progress::Get(Const::CLEAR_REVIEW) == 0) {
        Progress::Set(Const::CLEAR_REVIEW, 1);
        panel = okview;
    } else if (gm && gm->isAllClear()) {
        gm->isAllClear(false);
        panel = okview2;
    }
    SetShown(epilogue_btn, Progress::Get(Const::ALL_CLEAR) == 1);
    // Straight from the last case the epilogue comes first; the panel
    // follows when the player closes it.
    EpilogueView* ending = epilogue.Get();
    // The flag is taken back only when there is an epilogue to open; without one the panel shows
    // straight away.
    if (gm && gm->EndingDue() && ending) {
        gm->EndingDue(false);
        // The panel reference is captured by value, since the local is gone when the player closes
        // the epilogue. It may be empty, when no panel was chosen; SetShown() then does nothing.
        ending->Open([panel] { SetShown(panel, true); });
    } else {
        SetShown(panel, true);
    }
    if (auto* c = cover.Get()) c->Hide();
}

void TitleManager::OnEnable() {
    if (redirected_) return;
    // Every answer gets the tap sound, but only a 1 to the quit question ends the game; mid tells
    // that question from others.
    handlers_.Add(CheckDialog::Select, *this, [this](int32_t mid, int32_t v) {
        if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
        if (mid == CheckDialog::kQuitGame && v == 1) GetEngine().GetPlatform().Quit();
    });
    handlers_.Add(CheckDialog::DialogClose, *this, [] {
        if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
    });
}

// Drops what OnEnable() added; otherwise enabling again would run each handler twice.
void TitleManager::OnDisable() { handlers_.Clear(); }

void TitleManager::Update(float) {
    if (!redirected_ && GetEngine().GetInput().BackPressed()) HandleBack();
}

// Each branch returns, so one press closes one layer: epilogue, dialog, contact form, all-clear
// panels, settings. With none of them open it asks whether to quit, and a second press then finds
// that dialog open and answers 0.
void TitleManager::HandleBack() {
    if (!scene_entry::BackKeyMayAct(GetEngine(), cover ? &cover->GetObject() : nullptr)) return;
    auto shown = [](const engine::ObjectRef& r) { return r && r->ActiveInHierarchy(); };
    if (auto* e = epilogue.Get(); e && e->IsOpen()) {
        // This may run the callback given in Awake(), so an all-clear panel can appear on this
        // press and takes another one to close.
        e->Close();
        return;
    }
    if (auto* d = checkDialog.Get(); d && d->IsOpen()) {
        d->SelectBtn(0);
        return;
    }
    if (auto* c = contactView.Get(); c && c->GetObject().ActiveInHierarchy()) {
        // Its notice first, as its own button would close it.
        if (shown(c->OKDialog)) c->DialogClose();
        else c->SelectClose();
        return;
    }
    for (const engine::ObjectRef* panel : {&okview, &okview2})
        if (shown(*panel)) {
            SetShown(*panel, false);
            return;
        }
    if (shown(SettingView)) {
        CloseSetting();
        return;
    }
    if (auto* d = checkDialog.Get()) d->Show(kQuitText, CheckDialog::kQuitGame);
}

void TitleManager::OnDestroy() {
    if (redirected_) return;
    if (engine::Object* s = SettingView.Get()) GetEngine().Destroy(s);
    if (engine::Object* c = canvasUI.Get()) GetEngine().Destroy(c);
}

void TitleManager::SelectStart() {
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
    std::string target;
    // Until TUTORIAL_PLAY is set, start skips the case list and goes straight into stage 1.
    if (Progress::Get(Const::TUTORIAL_PLAY) == 0) {
        GameManager::StageNumber(1);
        target = Util::SCENE_GAME;
    } else {
        target = Util::SCENE_STAGE_SELECT;
    }
    if (auto* c = cover.Get()) c->Show();
    // The target is captured by value because the local string ends with this call, half a second
    // before it is used.
    CoroutineUtils::CallWaitForSeconds(0.5f, [target] { GameManager::ChangeScene(target); });
}

void TitleManager::ShowMarkers(bool soundOn) {
    SetShown(SettingView_soundOn, soundOn);
    SetShown(SettingView_soundOff, !soundOn);
}

void TitleManager::ShowSetting() {
    auto* s = SoundControl::Instance();
    if (s) s->playSE(SEConst::tap);
    // Without a sound control the setting shows as off.
    ShowMarkers(s && s->isSoundEnabled());
    SetShown(SettingView, true);
}

void TitleManager::CloseSetting() {
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
    SetShown(SettingView, false);
}

// Switching on enables the sound first, so that the tap and the music are asked for with the
// setting already on. Switching off plays no tap and stops the music.
void TitleManager::TapSound() {
    SoundControl* s = SoundControl::Instance();
    if (!s) return;
    if (s->isSoundEnabled()) {
        s->disableSoundConfig();
        ShowMarkers(false);
        if (auto* bgm = BgmManager::Instance()) bgm->Stop();
    } else {
        s->enableSoundConfig();
        ShowMarkers(true);
        s->playSE(SEConst::tap);
        if (auto* bgm = BgmManager::Instance()) bgm->Play(std::string(SEConst::BGM_Top));
    }
}

void TitleManager::ShowContactView() {
    if (auto* c = contactView.Get()) c->Show();
}

void TitleManager::ShowEpilogue() {
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
    // Opening without a callback replaces any earlier one with an empty one, so no panel follows
    // this reading.
    if (auto* e = epilogue.Get()) e->Open();
}

void TitleManager::OpenWeb(int v) {
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
    // The result is empty when there is no address for this button, and then nothing opens.
    auto address = ShareLinks::ForTitle(v, GetEngine().GetPlatform().Device().system);
    if (address) ShareLinks::Open(GetEngine().GetPlatform(), *address);
}
