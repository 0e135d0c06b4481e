/*
 * Records a solved case and leads through its closing pages. SetData stores the texts, saves the
 * clear and opens the first view; GoSecond then starts the text pages. Explanation and motive
 * share one page object that TextPage refills, and view_type tells the shared next and back
 * buttons where to lead. The final page brings the rectangle ad and, where the case asks for it,
 * the review request; its ways out share one flag.
 */
#include "investigation/ClearView.h"

#include <memory>

#include "data/Const.h"
#include "data/CoroutineUtils.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/review/ReviewService.h"
#include "investigation/PanelSound.h"
#include "outreach/ShareLinks.h"

namespace {
void SetShown(const engine::ObjectRef& ref, bool on) {
    if (auto* o = ref.Get()) o->SetActive(on);
}
// Keeps the two ads exclusive: turning one on turns the other off. Nothing happens without a
// GameManager.
void Banners(bool rectangle) {
    if (GameManager* gm = GameManager::Instance()) {
        gm->RectangleAds(rectangle);
        gm->BannerAds(!rectangle);
    }
}
}  // namespace

// The panel is switched on and the clear saved before any page is turned, so the case counts as
// solved even if the player leaves early.
void ClearView::SetData(const std::string& n, const std::string& d, const std::string& k, int32_t h_id) {
    hannin_name = n;
    douki = d;
    kaisetu = k;
    const int stage = GameManager::StageNumber();
    const std::string nn = Const::TwoDigits(stage);
    std::string path = "Quest/Chara/C" + nn + "_" + Const::TwoDigits(h_id);
    engine::Log::Debug("name:" + path);
    // Two culprits have a portrait of their own, together.
    if (const int both = Const::GetCaseRules(stage).culpritsPortrait; both > 0)
        path = "Quest/Chara/C" + nn + "_" + Const::TwoDigits(both);
    if (auto* img = doukiView_img.Get()) {
        img->sprite = {};
        img->sprite = Util::getItemSprite(path);
    }
    Status(true);
    Progress::Set(Const::ClearKey(stage), stage);
    if (stage == 40) Progress::Set(Const::ALL_CLEAR, 1);
    Banners(false);
    GoFirst();
    // Clears the marks of this play so that a replay starts with nothing found. The texts shown
    // here were handed in, so they do not depend on these marks.
    Progress::Set(Const::YougiWatchKey(stage), 0);
    for (int i = 0; i < 4; ++i) Progress::Set(Const::ItemKey(stage, i), 0);
}

void ClearView::GoFirst() { SetShown(firstView, true); }

void ClearView::GoSecond() {
    SetShown(firstView, false);
    SetShown(doukiView, true);
    GoKaisetsu();
}

// Scrolls back to the top first, since the explanation and the motive share one scrolling area and
// the second would otherwise open where the first was left.
void ClearView::TextPage(int32_t type, const char* heading, const std::string& body) {
    if (auto* s = clearView_scroll.Get()) s->ScrollToTop();
    view_type = type;
    if (auto* t = doukiView_name.Get()) t->SetText(heading);
    if (auto* t = doukiView_text.Get()) t->SetText(body);
    SetShown(doukiView, true);
    SetShown(clearView, false);
}

void ClearView::GoKaisetsu() {
    TextPage(kExplanationPage, "解説", kaisetu);
    SetShown(doukiView_next, true);
    SetShown(doukiView_prev, false);
    if (auto* t = doukiView_next_txt.Get()) t->SetText("犯行動機へ");
    Banners(false);
}

void ClearView::GoTaiho() {
    TextPage(kMotivePage, "犯行動機", douki);
    SetShown(doukiView_next, true);
    SetShown(doukiView_prev, true);
    if (auto* t = doukiView_next_txt.Get()) t->SetText("次へ");
    if (auto* t = doukiView_prev_txt.Get()) t->SetText("解説へ");
    Banners(false);
}

void ClearView::GoClearView() {
    view_type = kFinalPage;
    SetShown(clearView, true);
    SetShown(doukiView, false);
    Banners(true);
    ShowReviewRequest();
}

// The pages run 2, 1, 3 by value: explanation, motive, final page. Compare with the names, never
// by size. On any other page the tap only sounds.
void ClearView::TapNext() {
    PlayTap();
    if (view_type == kExplanationPage) GoTaiho();
    else if (view_type == kMotivePage) GoClearView();
}

void ClearView::TapPrev() {
    PlayTap();
    if (view_type == kMotivePage) GoKaisetsu();
}

// The flag is never reset here, so a second tap on any way out is dropped before it plays a sound
// or raises an event.
bool ClearView::TakeExit() {
    if (exitTaken_) return false;
    exitTaken_ = true;
    return true;
}

void ClearView::TapStageSelect() {
    if (!TakeExit()) return;
    PlayTap();
    Select.Raise(kStageSelect);
}

void ClearView::TapNextStage() {
    if (!TakeExit()) return;
    PlayTap();
    Select.Raise(kNextStage);
}

void ClearView::GoTitle() {
    if (!TakeExit()) return;
    PlayTap();
    // The callback captures nothing from this panel and asks for the current engine again, because
    // either may be gone after the half second.
    CoroutineUtils::CallWaitForSeconds(0.5f, [] {
        GameManager::CurrentScene(std::string(Util::SCENE_TITLE));
        if (engine::Engine* e = engine::Engine::Current()) e->LoadScene(Util::SCENE_LOADING);
    });
}

void ClearView::TapShare() {
    PlayTap();
    ShareLinks::Open(GetEngine().GetPlatform(), ShareLinks::ForClear(GameManager::StageNumber(), stagetitle));
}

void ClearView::AllClear() { SetShown(clearView_ok, true); }

void ClearView::ShowReviewRequest() {
    if (!Const::GetCaseRules(GameManager::StageNumber()).reviewAfter) return;
    engine::Log::Debug("レビュー依頼");
    RequestReview();
}

void ClearView::RequestReview() {
    if (GetEngine().GetPlatform().Device().kind == engine::PlatformKind::DesktopEditor) return;
    StartRoutine(RequestReviewAndroid(this));
}

// Waits frame by frame for the request, then for the launch. The launch needs the request's
// result, so an error ends the routine before Result() is read.
engine::Routine ClearView::RequestReviewAndroid(ClearView* self) {
    // The routine belongs to this panel's object: it is stopped with it, and
    // the tasks it holds simply drop their late answers.
    auto* service = self->GetEngine().GetService<engine::review::ReviewService>();
    if (!service) co_return;
    auto request = service->RequestReviewFlow();
    while (!request->IsDone()) co_await engine::NextFrame{};
    if (request->Error() != engine::review::ReviewErrorCode::NoError) co_return;  // silently
    auto launch = service->LaunchReviewFlow(request->Result());
    while (!launch->IsDone()) co_await engine::NextFrame{};
}

void ClearView::Status(bool isshow) { GetObject().SetActive(isshow); }
