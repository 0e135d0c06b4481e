/*
 * Runs one case from the opening of its scene to the way out. Awake loads the stage's record, then
 * Init builds the panels, pictures and evidence bar from it. Panels and the dialog report choices
 * through events, and the handlers here open the next panel, ask a question or leave. Found
 * evidence is kept in Progress: a full bar brings up the suspects button, and opening the suspects
 * brings up the deduction button. A verdict passes through a suspense cover and ends in CloseCase
 * or the wrong-answer panel.
 */
#include "investigation/GamePlayManager.h"

#include <algorithm>
#include <string>

#include "ads/RewardType.h"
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
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "investigation/ClearView.h"
#include "investigation/FirstInfoView.h"
#include "investigation/GameOverView.h"
#include "investigation/HintView.h"
#include "investigation/ItemDetailView.h"
#include "investigation/PanelSound.h"
#include "investigation/SuiriView.h"
#include "investigation/SuiriView02.h"
#include "investigation/YougishaView.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "menus/SceneEntry.h"

namespace {


void SetShown(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* o = ref.Get()) o->SetActive(on);
}

// Asks for the state in the hierarchy, so a panel that is on under a hidden parent does not count
// as shown. A true result also means the reference resolves, which HandleBack relies on when it
// calls the panel straight afterwards.
bool Shown(const engine::ObjectRef& ref) {
    engine::Object* o = ref.Get();
    return o && o->ActiveInHierarchy();
}

template <class T>
bool Shown(const engine::Ref<T>& ref) {
    T* t = ref.Get();
    return t && t->GetObject().ActiveInHierarchy();
}

void SetMatch(const engine::ObjectRef& canvas, float match) {
    if (engine::Object* o = canvas.Get())
        if (auto* scaler = o->GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = match;
}

GameManager* Manager() { return GameManager::Instance(); }

}  // namespace

// ---------------------------------------------------------------- start-up

void GamePlayManager::Awake() {
    engine::Engine& e = GetEngine();
    // Without a GameManager object the case cannot run, so the splash scene is loaded instead.
    // redirected_ then keeps OnEnable from adding handlers and OnDestroy from touching the ads.
    if (!e.FindWithTag("GameManager")) {
        redirected_ = true;
        e.LoadScene(Util::SCENE_SPLASH);
        return;
    }
    // A dialog wired in the scene is kept; the search by tag only fills an empty reference.
    if (!checkDialog)
        if (engine::Object* d = e.FindWithTag("CheckDialog")) checkDialog = d->GetComponent<CheckDialog>();

    // All three canvases take the same match so that they scale alike: a 1080 x 1920 screen gives
    // 0 (width), a 1536 x 2048 one gives 1 (height).
    const float match = Util::CanvasMatchFor(e.GetPlatform().ScreenSize());
    SetMatch(canvasGame, match);
    SetMatch(canvasUI, match);
    SetMatch(canvasEffect, match);

    // Must come before Init, which reads the rules, pictures and outline from this record.
    stageData = Const::GetStageInfo(GameManager::StageNumber());
    if (auto* t = stage_txt.Get()) t->SetText("FILE." + Const::TwoDigits(GameManager::StageNumber()));
    if (auto* t = title_txt.Get()) t->SetText(stageData.title);
    if (GameManager* gm = Manager()) {
        gm->BannerAds(true);
        gm->RectangleAds(false);
    }
    if (auto* bgm = BgmManager::Instance()) bgm->Play(std::string(SEConst::BGM_Main_title));
    Init();
    // The cover goes last, once the panels and pictures are in place, so the player does not see
    // the scene being put together.
    if (auto* c = cover.Get()) c->Hide();
}

void GamePlayManager::Init() {
    engine::Engine& e = GetEngine();
    // The index ties three things together: the template name, the base node and the CasePanel
    // value. Reordering one list without the others would put panels in the wrong place or look
    // for the wrong component.
    for (size_t i = 0; i < uiObj_names.size(); ++i) {
        engine::Object* parent = i < UIParts_Base.size() ? UIParts_Base[i].Get() : nullptr;
        engine::Object* panel = e.Instantiate("Prefabs/UIParts/" + uiObj_names[i], parent);
        // A panel that could not be made leaves its reference empty; the code that uses the panels
        // checks for that.
        if (!panel) continue;
        switch (static_cast<CasePanel>(i)) {
            case CasePanel::First: firstView = panel->GetComponent<FirstInfoView>(); break;
            case CasePanel::Item: itemdetailView = panel->GetComponent<ItemDetailView>(); break;
            case CasePanel::Suiri: suiriView = panel->GetComponent<SuiriView>(); break;
            case CasePanel::Suiri02: suiriView02 = panel->GetComponent<SuiriView02>(); break;
            case CasePanel::Yougisha: yougishaView = panel->GetComponent<YougishaView>(); break;
            case CasePanel::Hint: hintView = panel->GetComponent<HintView>(); break;
            case CasePanel::Clear: clearView = panel->GetComponent<ClearView>(); break;
            case CasePanel::GameOver: gameOverView = panel->GetComponent<GameOverView>(); break;
        }
    }

    const int stage = GameManager::StageNumber();
    const std::string nn = Const::TwoDigits(stage);
    // Stage 7 has the one picture "q_07"; stage 10, being extended, has "q_10_01" and "q_10_02".
    std::string picture1 = "Quest/Main/q_" + nn;
    if (stageData.rules.Extended()) {
        picture1 = "Quest/Main/q_" + nn + "_01";
        if (auto* img = mainImg2.Get()) {
            img->sprite = {};
            img->sprite = Util::getItemSprite("Quest/Main/q_" + nn + "_02");
        }
        // The same button state as ChangeImage(1): the button for the picture on screen is hidden
        // and the other one is offered.
        if (changeImgBtns.size() == 2) {
            SetShown(changeImgBtns[0], false);
            SetShown(changeImgBtns[1], true);
        }
    }
    if (auto* img = mainImg.Get()) {
        img->sprite = {};
        img->sprite = Util::getItemSprite(picture1);
    }
    // Stages count from 1 and the list from 0, so stage 1 uses element 0. A stage without an entry
    // simply gets no tap area.
    if (stage >= 1 && static_cast<size_t>(stage) <= tapareas.size()) SetShown(tapareas[stage - 1], true);

    // The granted item has to be saved before the bar is loaded, because LoadGetItems reads the
    // saved marks; the other way round its slot would still show as unknown.
    AleadyGetItems();
    LoadGetItems();

    // The tutorial belongs to the first play of case 1; a replay opens as any case.
    if (stage == 1 && Progress::Get(Const::TUTORIAL_PLAY) == 0) {
        SetShown(tutorialView, true);
        Invoke("ShowTutoDialog", 3.0f, [this] { ShowTutoDialog(); });
    } else {
        ShowFirst();
    }
}

void GamePlayManager::OnEnable() {
    if (redirected_) return;
    handlers_.Clear();  // an enable without a disable between adds nothing twice
    // The handlers only translate a choice into a call; what each number means is set by the enum
    // of the panel that raises it.
    handlers_.Add(ClearView::Select, *this, [this](int32_t id) { ClearView_Select(id); });
    handlers_.Add(GameOverView::Select, *this, [this](int32_t id) { GameView_Select(id); });
    handlers_.Add(SuiriView::Select, *this, [this](int32_t id) { SuiriView_Select(id); });
    handlers_.Add(SuiriView02::Select, *this, [this](int32_t id) { SuiriView02_Select(id); });
    handlers_.Add(YougishaView::Select, *this, [this](int32_t id) { YougishaView_Select(id); });
    handlers_.Add(CheckDialog::Select, *this, [this](int32_t mid, int32_t v) { SelectDialog(mid, v); });
    handlers_.Add(CheckDialog::DialogClose, *this, [this] { DialogClose(); });
    handlers_.Add(HintView::Select, *this, [this](int32_t id) { Hint_Select(id); });
}

// The panels' Select events are static and outlive the scene, so the handlers must come off here
// or a later choice could reach a manager that is no longer in play.
void GamePlayManager::OnDisable() { handlers_.Clear(); }

void GamePlayManager::OnDestroy() {
    if (redirected_) return;
    // The wrong-answer panel and the final page turn the rectangle on, and the scene can be left
    // while it still shows. It is taken down here so it does not stay over the next scene.
    if (GameManager* gm = Manager(); gm && gm->RectangleAsked()) gm->RectangleAds(false);
}

// ---------------------------------------------------------------- buttons

void GamePlayManager::TapSound() { PlayTap(); }

void GamePlayManager::ShowMenu() {
    PlayTap();
    SetShown(menuview, true);
}

void GamePlayManager::HideMenu() {
    PlayTap();
    SetShown(menuview, false);
}

void GamePlayManager::SelectStage_FromMenu() { Ask("事件ファイルへ\n戻りますか？", CheckDialog::kLeaveCase); }

void GamePlayManager::SelectUI_Off() {
    PlayTap();
    SetShown(canvasUI, false);
    SetShown(ui_off_btn, false);
    SetShown(ui_on_btn, true);
}

void GamePlayManager::SelectUI_On() {
    PlayTap();
    SetShown(canvasUI, true);
    SetShown(ui_off_btn, true);
    SetShown(ui_on_btn, false);
}

// Looks at the canvas's own flag, the one SelectUI_Off and SelectUI_On switch. A missing canvas
// counts as interface shown, so the back key keeps its usual meaning.
bool GamePlayManager::IsPictureOnly() const {
    const engine::Object* ui = canvasUI.Get();
    return ui && !ui->ActiveSelf();
}

// `no` is the picture to show: 1 is the first, any other value the second. Without exactly two
// change buttons the case has nothing to switch and the call does nothing.
void GamePlayManager::ChangeImage(int no) {
    if (changeImgBtns.size() != 2) return;
    auto* img1 = mainImg.Get();
    auto* img2 = mainImg2.Get();
    bool first = no == 1;
    if (img1) img1->GetObject().SetActive(first);
    if (img2) img2->GetObject().SetActive(!first);
    SetShown(changeImgBtns[0], !first);
    SetShown(changeImgBtns[1], first);
}

bool GamePlayManager::PictureOneShown() const {
    auto* img1 = mainImg.Get();
    return img1 && img1->GetObject().ActiveSelf();
}

// ---------------------------------------------------------------- the case

void GamePlayManager::ShowTutoDialog() { SetShown(tutorialView_dialog, true); }

void GamePlayManager::ShowFirst() {
    // Set when the outline opens and not when the tutorial starts, so leaving case 1 during the
    // tutorial does not use it up.
    Progress::Set(Const::TUTORIAL_PLAY, 1);
    if (auto* f = firstView.Get()) f->Init(stageData.gaiyo);
}

void GamePlayManager::Ask(const std::string& question, int id) {
    if (auto* d = checkDialog.Get()) d->Show(question, id);
}

// Sound and ad come first, then the cover, which stays up for the half second until the scene
// changes. The callback captures nothing, so it does not matter whether this manager is still
// there.
void GamePlayManager::SelectBack() {
    if (auto* bgm = BgmManager::Instance()) bgm->StopImmediately();
    PlayTap();
    if (GameManager* gm = Manager()) gm->ShowInterstitial();
    if (auto* c = cover.Get()) c->Show();
    CoroutineUtils::CallWaitForSeconds(0.5f, [] { GameManager::ChangeScene(Util::SCENE_STAGE_SELECT); });
}

void GamePlayManager::SelectRetry() {
    if (auto* bgm = BgmManager::Instance()) bgm->StopImmediately();
    if (GameManager* gm = Manager()) gm->ShowInterstitial();
    PlayTap();
    if (auto* c = cover.Get()) c->Show();
    CoroutineUtils::CallWaitForSeconds(0.5f, [] { GameManager::ChangeScene(Util::SCENE_GAME); });
}

void GamePlayManager::SelectNext() {
    if (auto* bgm = BgmManager::Instance()) bgm->StopImmediately();
    PlayTap();
    if (GameManager* gm = Manager()) gm->ShowInterstitial();
    engine::Log::Debug("SelectNext:" + std::to_string(GameManager::StageNumber()));
    std::string target;
    // From stage 12 the number moves on to 13 and the game scene is loaded again. From 40 the test
    // is 41 > 40: the number stays, the ending is marked as due and the title comes next.
    if (GameManager::StageNumber() + 1 > Util::MAX_STAGE) {
        if (GameManager* gm = Manager()) {
            gm->isAllClear(true);
            gm->EndingDue(true);
        }
        target = Util::SCENE_TITLE;
    } else {
        GameManager::StageNumber(GameManager::StageNumber() + 1);
        target = Util::SCENE_GAME;
    }
    if (auto* c = cover.Get()) c->Show();
    // target is captured by value because the callback runs after this function has returned.
    CoroutineUtils::CallWaitForSeconds(0.5f, [target] { GameManager::ChangeScene(target); });
}

// `mid` is the id that Ask was given, so each answer finds its own case. The video questions only
// start the ad; the reward type passed here picks the matching branch in FinishReward.
void GamePlayManager::SelectDialog(int mid, int) {
    PlayTap();
    GameManager* gm = Manager();
    switch (mid) {
        case CheckDialog::kLeaveCase: SelectBack(); break;
        case CheckDialog::kVerdict: SuiriFinish(); break;
        case CheckDialog::kAnswerByVideo:
            if (gm) gm->ShowReward(REWARD_TYPE::SKIP);
            break;
        case CheckDialog::kHintByVideo:
            if (gm) gm->ShowReward(REWARD_TYPE::HINT);
            break;
        case CheckDialog::kItemByVideo:
            if (gm) gm->ShowReward(REWARD_TYPE::ITEM_KAIHOU);
            break;
        default: break;
    }
}

void GamePlayManager::DialogClose() { PlayTap(); }

// Carries out what the player asked for before the video. The reward type does not say which item
// or hint was meant, so selectItem_id and hint_id must have been stored before the question. An
// unsuccessful video changes nothing.
void GamePlayManager::FinishReward(bool isSuccess, REWARD_TYPE rt) {
    if (!isSuccess) return;
    switch (rt) {
        case REWARD_TYPE::ITEM_KAIHOU: ShowBottomItem(selectItem_id); break;
        case REWARD_TYPE::SKIP: RevealAnswer(); break;
        case REWARD_TYPE::HINT:
            if (auto* h = hintView.Get()) {
                if (hint_id == 2) h->Hint02_Open();
                else if (hint_id == 1) h->Hint01_Open();
            }
            break;
    }
}

// ---------------------------------------------------------------- evidence

void GamePlayManager::SaveGetItem(int id) { Progress::Set(Const::ItemKey(GameManager::StageNumber(), id), 1); }

bool GamePlayManager::CheckGetItems(int id) { return Progress::Get(Const::ItemKey(GameManager::StageNumber(), id)) == 1; }

void GamePlayManager::AleadyGetItems() {
    if (stageData.rules.grantedItem >= 0) SaveGetItem(stageData.rules.grantedItem);
}

// Rebuilds the whole bar from the saved marks, so it can be called again after any change. Ids
// count from 0 but file numbers from 1: in case 7, item 0 is "Quest/Item/Q07_item01". An item not
// yet found shows the "hatena" picture.
void GamePlayManager::LoadGetItems() {
    int count = 0;
    const std::string nn = Const::TwoDigits(GameManager::StageNumber());
    for (size_t i = 0; i < items.size(); ++i) {
        std::string path;
        if (CheckGetItems(static_cast<int>(i))) {
            path = "Quest/Item/Q" + nn + "_item" + Const::TwoDigits(static_cast<int>(i) + 1);
            engine::Log::Debug("name:" + path);
            ++count;
        } else {
            path = "Quest/Item/hatena";
        }
        if (auto* slot = items[i].Get()) {
            slot->sprite = {};
            slot->sprite = Util::getItemSprite(path);
        }
    }
    // The suspects can be opened only once every slot of the bar is filled; with three of four
    // found the button stays hidden.
    SetShown(yougi_button, count == static_cast<int>(items.size()));
    YougiWatchCheck();
}

void GamePlayManager::SelectItem(int id) {
    if (!stageData.rules.Extended()) {
        ShowBottomItem(id);
        return;
    }
    // An item is found only on the picture it lies on.
    if (id < 0 || static_cast<size_t>(id) >= stageData.items.size()) return;
    // An item on picture 2 does not react while picture 1 is showing, even if its tap area is hit,
    // and the other way round.
    if (stageData.items[id].picture == (PictureOneShown() ? 1 : 2)) ShowBottomItem(id);
}

// The common end of finding an item, reopening it from the bar and winning it by video. The mark
// is saved before the bar is reloaded so that the slot and the suspects button follow at once;
// saving it again for an item already held changes nothing.
void GamePlayManager::ShowBottomItem(int id) {
    if (id < 0 || static_cast<size_t>(id) >= stageData.items.size()) return;
    PlayTap();
    if (auto* v = itemdetailView.Get()) v->SetData(id, stageData.items[id]);
    SaveGetItem(id);
    LoadGetItems();
}

// A found item opens its card. For a missing one the video is offered only when CheckReward
// agrees; otherwise the tap does nothing. The id is stored before the question because
// FinishReward needs it after the video.
void GamePlayManager::TapBottomItem(int id) {
    if (id < 0 || id > 3) return;  // the bar has four slots
    if (CheckGetItems(id)) {
        ShowBottomItem(id);
        return;
    }
    GameManager* gm = Manager();
    if (gm && gm->CheckReward()) {
        selectItem_id = id;
        Ask("動画を視聴して\n現場アイテムを入手しますか？", CheckDialog::kItemByVideo);
    }
}

// ---------------------------------------------------------------- suspects

void GamePlayManager::SelectYougiList() {
    // The mark is written before YougiWatchCheck reads it back, so the deduction button is already
    // there when the player closes the suspects.
    Progress::Set(Const::YougiWatchKey(GameManager::StageNumber()), 1);
    YougiWatchCheck();
    PlayTap();
    if (auto* v = yougishaView.Get()) v->SetData(stageData.yougishas);
}

void GamePlayManager::YougiWatchCheck() {
    SetShown(suiri_button, Progress::Get(Const::YougiWatchKey(GameManager::StageNumber())) == 1);
}

void GamePlayManager::YougishaView_Select(int id) {
    if (id == YougishaView::kHint) SelectHint();
}

// ---------------------------------------------------------------- deduction

const SuiriData& GamePlayManager::Suiri() const {
    static const SuiriData none;  // every case has its question; an empty one matches no answer
    return stageData.suiri ? *stageData.suiri : none;
}

void GamePlayManager::SelectSuiri() {
    PlayTap();
    if (auto* v = suiriView.Get()) v->SetData(Suiri().question, Suiri().kouho);
}

void GamePlayManager::SuiriView_Select(int id) {
    if (id == SuiriView::kToCulprits) SelectSuiri02();
    else if (id == SuiriView::kHint) SelectHint();
}

void GamePlayManager::SelectSuiri02() {
    if (auto* v = suiriView02.Get()) v->SetData(stageData.yougishas);
}

void GamePlayManager::SuiriView02_Select(int id) {
    if (id == SuiriView02::kToVerdict) Ask(ConfirmationText(), CheckDialog::kVerdict);
    else if (id == SuiriView02::kHint) SelectHint();
}

// Builds the question from the choices the two deduction panels hold. Choices are 1-based, so 2
// reads element 1; 0 or a number outside the list gives an empty text instead of reading past it.
std::string GamePlayManager::ConfirmationText() const {
    auto candidate = [this](int a) {
        const auto& kouho = Suiri().kouho;
        return a >= 1 && static_cast<size_t>(a) <= kouho.size() ? kouho[a - 1] : std::string();
    };
    auto name = [this](int c) {
        return c >= 1 && static_cast<size_t>(c) <= stageData.yougishas.size() ? stageData.yougishas[c - 1].name : std::string();
    };
    const SuiriView* q = suiriView.Get();
    const SuiriView02* c = suiriView02.Get();
    const int a = q ? q->GetKouhoId() : 0;
    if (stageData.rules.TwoCulprits()) {
        std::string text = "推理：" + candidate(a) + "\n";
        if (c) {
            int p = 0;
            // p numbers the lines, not the suspects: choices 2 and 4 appear as 犯人1 with the second
            // suspect's name and 犯人2 with the fourth's.
            for (int32_t id : c->GetKouhoIds()) text += "犯人" + std::to_string(++p) + "：" + name(id) + "\n";
        }
        return text + "この内容でよろしいですか？";
    }
    return "推理：" + candidate(a) + "\n犯人：" + name(c ? c->GetKouhoId() : 0) + "\nこの内容でよろしいですか？";
}

// The deduction must be right before the culprit is looked at, and a missing panel counts as
// wrong.
bool GamePlayManager::VerdictIsRight() const {
    const SuiriView* q = suiriView.Get();
    const SuiriView02* c = suiriView02.Get();
    if (!q || !c || q->GetKouhoId() != Suiri().answer) return false;
    if (stageData.rules.TwoCulprits()) {
        const auto& ids = c->GetKouhoIds();
        auto has = [&ids](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
        // The order of the choices does not matter: for culprits 1 and 3 both {1, 3} and {3, 1}
        // are right. The size test rules out naming extra suspects.
        return ids.size() == 2 && has(stageData.hannin) && has(stageData.hannin2);
    }
    return c->GetKouhoId() == stageData.hannin;
}

// The verdict is judged when the suspense ends, from the choices the panels still hold at that
// moment.
void GamePlayManager::SuiriFinish() {
    AfterSuspense([](GamePlayManager& m) {
        if (m.VerdictIsRight()) {
            m.CloseCase(false);
        } else {
            if (auto* s = SoundControl::Instance()) s->playSE(SEConst::failed);
            if (auto* g = m.gameOverView.Get()) g->Status(true);
        }
    });
}

// Skips the verdict altogether; `true` tells CloseCase that the answer was bought, so it also
// hides the wrong-answer panel.
void GamePlayManager::RevealAnswer() {
    AfterSuspense([](GamePlayManager& m) { m.CloseCase(true); });
}

// `then` is a plain function pointer, so what is passed in cannot capture anything and receives
// the manager as its argument.
void GamePlayManager::AfterSuspense(void (*then)(GamePlayManager&)) {
    if (auto* bgm = BgmManager::Instance()) bgm->Stop();
    if (auto* c = cover2.Get()) c->Show2();
    // The wait can outlast the scene, so the callback holds a reference that it resolves again and
    // stops if the manager is gone. A raw `this` could dangle.
    engine::Ref<GamePlayManager> self(this);
    CoroutineUtils::CallWaitForSeconds(kSuspenseSeconds, [self, then] {
        GamePlayManager* m = self.Get();
        if (!m) return;
        if (auto* c = m->cover2.Get()) c->Hide();
        then(*m);
    });
}

// The record and the first view come at once, under the effect. After kEffectSeconds the effect
// goes and the cover comes up; after another kPageTurnSeconds the explanation opens and the cover
// goes.
void GamePlayManager::CloseCase(bool bought) {
    // The case's play ends: a replay starts with its hints covered again.
    if (GameManager* gm = Manager()) gm->HintsRevealed(GameManager::StageNumber(), 0);
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::success);
    SetShown(canvasEffect, true);
    // The video was offered from the wrong-answer panel, and choosing it leaves that panel open,
    // so it has to be closed here. A right verdict never opened it in this play.
    if (bought)
        if (auto* g = gameOverView.Get()) g->Status(false);
    if (auto* v = clearView.Get()) {
        v->stagetitle = stageData.title;
        const int h = stageData.hannin;
        // hannin is 1-based: 2 names yougishas[1]. Outside the list the name stays empty, while
        // the number itself is still handed on for the portrait.
        std::string name = h >= 1 && static_cast<size_t>(h) <= stageData.yougishas.size() ? stageData.yougishas[h - 1].name : "";
        v->SetData(name, stageData.douki, stageData.kaisetsu, h);
    }
    if (auto* bgm = BgmManager::Instance()) bgm->StopImmediately();
    engine::Ref<GamePlayManager> self(this);
    CoroutineUtils::CallWaitForSeconds(kEffectSeconds, [self] {
        GamePlayManager* m = self.Get();
        if (!m) return;
        SetShown(m->canvasEffect, false);
        if (auto* c = m->cover2.Get()) c->Show();
        CoroutineUtils::CallWaitForSeconds(kPageTurnSeconds, [self] {
            GamePlayManager* m2 = self.Get();
            if (!m2) return;
            // The page is changed while the cover is still up, so the swap from the first view is
            // not seen.
            if (auto* v = m2->clearView.Get()) v->GoSecond();
            if (auto* c = m2->cover2.Get()) c->Hide();
        });
    });
}

// ---------------------------------------------------------------- hints

void GamePlayManager::SelectHint() {
    PlayTap();
    // The panel hangs under its own base node, so the base is what has to move to the end of its
    // siblings, where it is drawn on top.
    if (auto* h = hintView.Get()) {
        // The hint panel opens over whatever asked for it, the wrong-answer
        // panel included.
        if (engine::Object* base = h->GetObject().Parent()) base->SetAsLastSibling();
        h->SetData(stageData.hint);
    }
}

void GamePlayManager::Hint_Select(int id) {
    // Remembered for FinishReward, which opens hint 1 or hint 2 after the video.
    hint_id = id;
    Ask("動画を視聴して\nヒントを見ますか？", CheckDialog::kHintByVideo);
}

void GamePlayManager::ClearView_Select(int id) {
    if (id == ClearView::kNextStage) SelectNext();
    else if (id == ClearView::kStageSelect) SelectBack();
}

// Undoes the ad swap made when the panel was shown, whichever way the player takes. For a hint or
// the answer by video the panel itself stays open underneath.
void GamePlayManager::GameView_Select(int id) {
    if (GameManager* gm = Manager()) {
        gm->RectangleAds(false);
        gm->BannerAds(true);
    }
    switch (id) {
        case GameOverView::kStageSelect: SelectBack(); break;
        case GameOverView::kRetry: SelectRetry(); break;
        case GameOverView::kHint: SelectHint(); break;
        case GameOverView::kAnswerByVideo: Ask("動画を視聴して\n答えを見ますか？", CheckDialog::kAnswerByVideo); break;
        default: break;
    }
}

// ---------------------------------------------------------------- back key

void GamePlayManager::Update(float) {
    if (GetEngine().GetInput().BackPressed()) HandleBack();
}

// One press does one thing: the checks run from the topmost layer down, and the first that applies
// returns. A new panel needs its check at the place that matches how it is stacked.
void GamePlayManager::HandleBack() {
    // A cover that catches taps (a fade under way, a verdict) or an ad's
    // countdown blocks the key too.
    for (const auto* c : {cover.Get(), cover2.Get()})
        if (!scene_entry::BackKeyMayAct(GetEngine(), c ? &c->GetObject() : nullptr)) return;
    // The picture alone: its one control is the way back to the interface.
    // Nothing hidden under it may answer (a question would wait, unseen).
    if (IsPictureOnly()) {
        SelectUI_On();
        return;
    }
    // The topmost open panel's own close or back control.
    if (auto* d = checkDialog.Get(); d && d->IsOpen()) {
        d->SelectBtn(0);
        return;
    }
    if (Shown(hintView)) {  // opens above every other panel
        hintView->Status(false);
        return;
    }
    // The wrong-answer panel goes back as its back button does; the
    // case-closed pages have no way back, the key does nothing over them.
    if (Shown(gameOverView)) {
        gameOverView->TapStageSelect();
        return;
    }
    if (Shown(clearView)) return;
    // The detail card lies over the list, so the first press closes the card and the next one the
    // list. The culprit panel below works the same way.
    if (auto* y = yougishaView.Get(); y && Shown(yougishaView)) {
        if (auto* detail = y->detail.Get(); detail && detail->GetObject().ActiveInHierarchy()) {
            detail->Status(false);
            return;
        }
        y->Status(false);
        return;
    }
    if (Shown(itemdetailView)) {
        itemdetailView->Status(false);
        return;
    }
    if (auto* c = suiriView02.Get(); c && Shown(suiriView02)) {
        if (auto* detail = c->detail.Get(); detail && detail->GetObject().ActiveInHierarchy()) detail->Status(false);
        else c->Status(false);
        return;
    }
    if (Shown(suiriView)) {
        suiriView->Status(false);
        return;
    }
    if (Shown(firstView)) {
        firstView->Status(false);
        return;
    }
    if (Shown(menuview)) {
        HideMenu();
        return;
    }
    // The tutorial's dialog has no way back either.
    if (Shown(tutorialView_dialog)) return;
    // With nothing open the key asks the menu's question about leaving, so a single press cannot
    // abandon the case.
    SelectStage_FromMenu();
}
