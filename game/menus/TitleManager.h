#pragma once
// The title scene's controller: start, the sound setting, the contact form,
// the share and link buttons, the all-clear panels and the epilogue.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/core/Subscriptions.h"

class CheckDialog;
class ContactView;
class CoverView;
class EpilogueView;

class TitleManager : public engine::Component {
public:
    engine::Ref<ContactView> contactView;
    engine::ObjectRef SettingView;
    engine::ObjectRef SettingView_soundOn;
    engine::ObjectRef SettingView_soundOff;
    engine::ObjectRef canvasUI;
    engine::ObjectRef okview;   // first title visit after all forty are cleared
    engine::ObjectRef okview2;  // after going on from the last case in this run
    engine::Ref<CoverView> cover;
    engine::Ref<CheckDialog> checkDialog;  // asks whether to quit

    /// The question the back key asks on the bare title screen
    /// (CheckDialog::kQuitGame).
    static constexpr const char* kQuitText = "ゲームを終了しますか？";

    engine::Ref<EpilogueView> epilogue;
    engine::ObjectRef epilogue_btn;  // shown once all forty are cleared

    void SelectStart();
    void ShowSetting();
    void CloseSetting();
    void TapSound();
    void ShowContactView();
    /// The share and link buttons, 1 to 9.
    void OpenWeb(int v);
    /// Plays "tap0" and opens the epilogue again (the button shown once
    /// "ALL_CLEAR" is 1); nothing follows when it closes.
    void ShowEpilogue();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void ShowMarkers(bool soundOn);
    /// The back key: closes the epilogue or what else is open on top, else
    /// asks whether to quit.
    void HandleBack();
    engine::Subscriptions handlers_;  // the dialog's events, while enabled
    bool redirected_ = false;
};
