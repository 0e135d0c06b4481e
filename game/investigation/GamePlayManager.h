#pragma once
// The investigation scene's controller ("GamePlayScene", tag "Manager"):
// builds the eight panels of a case, shows its picture(s), restores the
// evidence found so far, receives every panel's choice and the shared
// dialog's answers, and owns the three ways out of the scene.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "ads/RewardReceiver.h"
#include "data/StageData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "investigation/CasePanels.h"

class CheckDialog;
class CoverView;
class FirstInfoView;
class ItemDetailView;
class SuiriView;
class SuiriView02;
class YougishaView;
class HintView;
class ClearView;
class GameOverView;

class GamePlayManager : public engine::Component, public RewardReceiver {
public:
    // ---- wired in the scene ----
    engine::ObjectRef canvasUI, canvasGame, canvasEffect;
    engine::Ref<engine::Image> mainImg, mainImg2;
    engine::Ref<engine::Text> stage_txt, title_txt;
    engine::ObjectRef ui_off_btn, ui_on_btn;
    std::vector<engine::ObjectRef> UIParts_Base;  // eight parents, in panel order
    engine::Ref<CoverView> cover, cover2;
    std::vector<engine::ObjectRef> changeImgBtns;  // 0: back to picture 1, 1: to picture 2
    std::vector<engine::Ref<engine::Image>> items; // the bottom bar's four slots
    std::vector<engine::ObjectRef> tapareas;       // element k: the tap areas of stage k + 1
    engine::ObjectRef menuview;
    engine::ObjectRef tutorialView, tutorialView_dialog;
    engine::ObjectRef suiri_button, yougi_button;
    engine::Ref<CheckDialog> checkDialog;

    // ---- state ----
    int32_t selectItem_id = 0;
    int32_t hint_id = 1;
    engine::Ref<FirstInfoView> firstView;
    engine::Ref<ItemDetailView> itemdetailView;
    engine::Ref<SuiriView> suiriView;
    engine::Ref<SuiriView02> suiriView02;
    engine::Ref<YougishaView> yougishaView;
    engine::Ref<HintView> hintView;
    engine::Ref<ClearView> clearView;
    engine::Ref<GameOverView> gameOverView;
    StageData stageData;
    const std::array<std::string, 8> uiObj_names{std::apply(
        [](auto... name) { return std::array<std::string, 8>{std::string(name)...}; }, kCasePanels)};
    static constexpr const char* STAGE_GET_ITEM = "STAGE_GET_ITEM_";
    static constexpr const char* STAGE_YOUGI_WATCH = "STAGE_YOUGI_WATCH";

    // ---- bound to the scene's buttons ----
    void TapSound();
    void ShowMenu();
    void HideMenu();
    void SelectStage_FromMenu();
    /// 絵だけを見る: hides the interface so that the picture alone is shown;
    /// SelectUI_On brings it back.
    void SelectUI_Off();
    void SelectUI_On();
    /// True while the interface is hidden for the picture alone. Nothing
    /// hidden may act meanwhile: the back key brings the interface back.
    bool IsPictureOnly() const;
    void ChangeImage(int no);

    // ---- the case ----
    void ShowTutoDialog();
    void ShowFirst();
    void SelectBack();
    void SelectRetry();
    void SelectNext();
    void SelectDialog(int mid, int v);
    void DialogClose();
    void FinishReward(bool isSuccess, REWARD_TYPE rt) override;

    // Evidence items.
    void SaveGetItem(int id);
    bool CheckGetItems(int id);
    void AleadyGetItems();
    void LoadGetItems();
    void SelectItem(int id);
    void ShowBottomItem(int id);
    /// Slot `id` (0 to 3) of the bar: a found item's detail, otherwise the
    /// offer of a video for it; other numbers are ignored.
    void TapBottomItem(int id);

    // Suspects.
    void SelectYougiList();
    void YougiWatchCheck();
    void YougishaView_Select(int id);

    // Deduction and verdict.
    void SelectSuiri();
    void SuiriView_Select(int id);
    void SelectSuiri02();
    void SuiriView02_Select(int id);
    /// The confirmation question (CheckDialog::kVerdict): the chosen candidate and culprit(s).
    std::string ConfirmationText() const;
    /// On a yes to the verdict question: the suspense fade, then the verdict.
    void SuiriFinish();

    // Hints and the result screens.
    void SelectHint();
    void Hint_Select(int id);
    void ClearView_Select(int id);
    void GameView_Select(int id);

    /// Whether picture 1 is on screen (extended stages switch pictures).
    bool PictureOneShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Takes the medium rectangle down with the scene: left up by the
    /// result screens, it would stand over the loading screen that follows.
    void OnDestroy() override;
    void Update(float dt) override;

private:
    void Init();
    bool VerdictIsRight() const;
    const SuiriData& Suiri() const;
    /// The answer bought by video: timed like a right verdict.
    void RevealAnswer();
    /// Success sound, effect and the case-closed panel (the clear is
    /// recorded), then the timed turn to the explanation page.
    void CloseCase(bool bought);
    /// The verdict's suspense: the music stops and the cover fades in; after
    /// kSuspenseSeconds it goes and `then` runs (not if this is gone by then).
    void AfterSuspense(void (*then)(GamePlayManager&));

    static constexpr float kSuspenseSeconds = 3.5f;  // the slow fade before a verdict
    static constexpr float kEffectSeconds = 3.5f;    // the success effect on screen
    static constexpr float kPageTurnSeconds = 1.5f;  // the quick fade before the explanation
    void HandleBack();
    void Ask(const std::string& question, int id);
    bool redirected_ = false;
    engine::Subscriptions handlers_;  // the panels' events, while enabled
};
