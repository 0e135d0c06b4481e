/*
 * Plays a case of the game from title to epilogue by finding UI nodes by path and tapping their
 * screen centres, the way a player's finger would. Every step is a coroutine that yields bool.
 * Start runs a script to its first wait, and from then on Tick, called once a frame, resumes
 * whichever coroutine left its handle in resume_. Failure goes through Stuck, which records the
 * reason and returns false, and the steps pass that false upwards. The route steps rely on order:
 * each one that leaves a scene returns as soon as the old scene is gone, and the next one waits
 * for the new scene to come up.
 */
#include "CasePlayer.h"

#include <algorithm>

#include "caseart/TapAreas.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/backends/simulated/SimulatedAdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "investigation/ClearView.h"
#include "investigation/GamePlayManager.h"
#include "investigation/SuiriView.h"
#include "scenes/GamePlayNodes.h"

// Why each step is named before it is awaited (`auto step = Tap(...);
// co_await step`): GCC 12 destroys temporaries with destructors (strings,
// std::function) twice when they sit in the same full expression as a
// co_await, so arguments are built in a statement of their own.

namespace caseplayer {

namespace {

// The nodes the player taps or looks at besides those the case's scene
// names itself (play_nodes): the other scenes' and those inside a panel. A
// name ending in "/" or in a number's stem is completed with the case's own
// part of the path.
namespace node {
using play_nodes::Panel;
const std::string kTitleStart = "TitleCanvas/Start";
const std::string kAllClearCloses[] = {"TitleCanvas/OkView/Card/Close", "TitleCanvas/OkView2/Card/Close"};
const std::string kEpilogue = "TitleCanvas/Epilogue";
const std::string kEpilogueNext = "TitleCanvas/Epilogue/Card/Next";
const std::string kStageScroll = "StageSelectCanvas/Scroll";
const std::string kStageButton = "StageSelectCanvas/Scroll/Grid/Stage";  // + NN
const std::string kOutlineClose = Panel(CasePanel::First) + "/Card/Close";
const std::string kItemClose = Panel(CasePanel::Item) + "/Card/Close";
const std::string kSuspectsClose = Panel(CasePanel::Yougisha) + "/Card/Close";
const std::string kQuestion = Panel(CasePanel::Suiri) + "/Card/";    // + EdgeK/KouhoK, Next
const std::string kCulprits = Panel(CasePanel::Suiri02) + "/Card/";  // + View0N/SuspectK
const std::string kCulpritChoose = Panel(CasePanel::Suiri02) + "/Detail/Card/Kettei";
const std::string kCulpritsNext = Panel(CasePanel::Suiri02) + "/Card/Next";
const std::string kGameOverRetry = Panel(CasePanel::GameOver) + "/Card/Retry";
const std::string kGameOverAnswer = Panel(CasePanel::GameOver) + "/Card/Answer";
const std::string kExplanationNext = Panel(CasePanel::Clear) + "/DoukiView/Next";
const std::string kFinalPage = Panel(CasePanel::Clear) + "/ClearPage";
// Built from kFinalPage, which has to stay defined above it, since strings at namespace scope are
// initialised in order of definition.
const std::string kFinalToStageSelect = kFinalPage + "/StageSelect";
const std::string kFinalNextStage = kFinalPage + "/NextStage";
const std::string kAdClose = "TestAdCanvas/FullScreen/Close";
}  // namespace node

// The middle of the local rectangle is carried through the element's screen transform, so scale
// and scrolling are accounted for. An object without a RectTransform gives the zero vector, which
// is the screen origin and not an error.
engine::Vec2 CenterOf(const engine::Object& o) {
    auto* rt = o.GetComponent<engine::RectTransform>();
    if (!rt) return {};
    engine::Rect r = rt->LocalRect();
    return rt->ToScreen().Apply({r.x + r.w / 2, r.y + r.h / 2});
}

// Null both when no ad service is registered and when it is of another type. CloseAds then has
// nothing to do, while WatchVideo reports being stuck.
engine::ads::SimulatedAdNetwork* Ads(engine::Engine& e) {
    return dynamic_cast<engine::ads::SimulatedAdNetwork*>(e.GetService<engine::ads::MobileAds>());
}

}  // namespace

CasePlayer::CasePlayer(engine::Engine& engine, Tapper& tapper, std::function<void(const std::string&)> onStuck)
    : engine_(engine), tapper_(tapper), onStuck_(std::move(onStuck)) {}

// Runs the script on the caller's stack up to its first wait. The script must be suspended at its
// start, and Tick does all the later resuming.
void CasePlayer::Start(Task& script) { script.handle.resume(); }

void CasePlayer::Tick(float realDt) {
    // Summed from real time, so it goes on while an ad holds the game clock. WaitFor and
    // WatchVideo measure against it for that reason.
    stepSeconds_ += realDt;
    tapped_ = false;  // the frame that took the touch has run
    // With 2 frames to wait, the first Tick counts down to 1 and returns, and the second resumes.
    // Values of 0 and 1 both resume at once.
    if (waitFrames_ > 1) {
        --waitFrames_;
        return;
    }
    waitFrames_ = 0;
    std::coroutine_handle<> next = resume_;
    // Cleared before resuming, because the coroutine may store its next handle here while it runs.
    // Clearing afterwards would lose that handle and the script would never go on.
    resume_ = {};
    if (next && !next.done()) next.resume();
}

// ---- looking ----

engine::Object* CasePlayer::Find(const std::string& path) const { return engine_.UI().FindPath(path); }

bool CasePlayer::Shown(const std::string& path) const {
    engine::Object* o = Find(path);
    return o && engine_.UI().IsShown(o);
}

bool CasePlayer::SceneIs(const std::string& name) const { return engine_.ActiveSceneName() == name; }

int CasePlayer::Stage() const { return GameManager::StageNumber(); }

// The mark of a cleared case is its own number: case 7 counts as cleared when the stored value is
// 7, not for any nonzero value.
bool CasePlayer::Cleared(int stage) const { return Progress::Get(Const::ClearKey(stage)) == stage; }

// The result is false in every case, so a step can fail with co_return Stuck(...). The message
// lists the panels open at that moment.
bool CasePlayer::Stuck(const std::string& what) {
    std::string open;
    // The index is cast to CasePanel, so kCasePanels must keep the order of the enumerators or the
    // message names the wrong panels.
    for (std::size_t i = 0; i < kCasePanels.size(); ++i)
        if (Shown(play_nodes::Panel(static_cast<CasePanel>(i)))) open += " " + std::string(kCasePanels[i]);
    error_ = what + " (scene " + engine_.ActiveSceneName() + ", case " + std::to_string(Stage()) + ", open:" + open + ")";
    if (onStuck_) onStuck_(error_);
    return false;
}

// Gives 0 when no case is running or the case has no question data, so a caller should not take 0
// for a candidate.
int CasePlayer::RightCandidate() const {
    GamePlayManager* m = engine_.FindObjectOfType<GamePlayManager>();
    return m && m->stageData.suiri ? m->stageData.suiri->answer : 0;
}

std::vector<int> CasePlayer::Culprits() const {
    GamePlayManager* m = engine_.FindObjectOfType<GamePlayManager>();
    if (!m) return {};
    // The first culprit leads and the second follows only if the case's rules call for two. Answer
    // taps them in this order.
    std::vector<int> culprits{m->stageData.hannin};
    if (m->stageData.rules.TwoCulprits()) culprits.push_back(m->stageData.hannin2);
    return culprits;
}

// ---- waiting and tapping ----

CasePlayer::Task CasePlayer::WaitFor(std::function<bool()> done, double seconds, std::string what) {
    const int64_t until = engine_.TimeNs() + static_cast<int64_t>(seconds * 1e9);
    // Second limit, in real time. A 10 s wait ends after 10 s of game clock or 40 s of real time,
    // whichever comes first, so a stopped game clock cannot make it wait for ever.
    const double stepUntil = stepSeconds_ + seconds + 30;  // an ad pauses the game clock
    // The condition is tested before the limits, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts.
    while (!done()) {
        if (engine_.TimeNs() > until || stepSeconds_ > stepUntil) co_return Stuck("waiting for " + what);
        co_await CloseAds();
        co_await Frame();
    }
    co_return true;
}

// Waits on the game clock and closes ads meanwhile. With 0 seconds the loop body never runs and no
// frame passes.
CasePlayer::Task CasePlayer::Settle(double seconds) {
    const int64_t until = engine_.TimeNs() + static_cast<int64_t>(seconds * 1e9);
    while (engine_.TimeNs() < until) {
        co_await CloseAds();
        co_await Frame();
    }
    co_return true;
}

CasePlayer::Task CasePlayer::CloseAds() {
    engine::ads::SimulatedAdNetwork* ads = Ads(engine_);
    for (int guard = 0; ads && guard < 20000; ++guard) {
        auto showing = ads->Showing();
        // Rewarded videos are left alone: closing one here would take it away from WatchVideo,
        // which has to let it play to its reward.
        if (!showing || *showing == engine::ads::AdFormat::Rewarded) break;
        if (engine::Object* close = Find(node::kAdClose); close && engine_.UI().IsShown(close)) {
            tapped_ = tapper_.TapAt(CenterOf(*close));
            co_await Frame(2);
        } else {
            // The ad is up but its close button is not yet shown, so look again next frame. The
            // guard bounds the passes, and the step yields true even if it runs out.
            co_await Frame();
        }
    }
    co_return true;
}

// Success means only that the touch was delivered to a shown element, not that it had its effect.
// Callers that depend on the effect wait for it or check it themselves.
CasePlayer::Task CasePlayer::Tap(std::string path) {
    co_await CloseAds();
    engine::Object* o = Find(path);
    if (!o || !engine_.UI().IsShown(o)) co_return Stuck(path + " is not shown");
    if (!tapper_.TapAt(CenterOf(*o))) co_return Stuck("no touch reached " + path);
    tapped_ = true;
    co_await Frame(2);  // taken in the next frame, seen in the one after
    co_return true;
}

CasePlayer::Task CasePlayer::ScrollAndTap(std::string viewPath, std::string path) {
    co_await CloseAds();
    // Handles, not pointers: the scene may go while this waits.
    const engine::ObjectRef target = Find(path), view = Find(viewPath);
    if (!target || !view) co_return Stuck(path + " is missing");
    // Scrolling moves the content directly: a drag would need the scroll
    // view's inertia to settle and is not what this player tests. The
    // element's centre must be inside the view and not under a bar or a
    // banner drawn over it: a touch there must reach the view.
    auto reachable = [this, &view](engine::Vec2 p) {
        // Climbs from the topmost element under the point through its parents. Meeting the view on
        // the way means the touch lands in it; a banner on top has other parents and fails the
        // test.
        for (engine::Object* hit = engine_.UI().HitTest(p); hit; hit = hit->Parent())
            if (hit == view.Get()) return true;
        return false;
    };
    // Something may lie over the view for a moment (a banner coming up, a
    // fade): look again a few times before giving up.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Tested again on every attempt, because the waits below let frames run in which the scene
        // may change.
        if (!target || !view) co_return Stuck(path + " went away");
        if (Shown(play_nodes::kTutorialBegin)) {  // case 1's tutorial, come up late
            auto step = Tap(play_nodes::kTutorialBegin);
            co_await step;
            continue;
        }
        const engine::Rect r = view->GetComponent<engine::RectTransform>()->ScreenRect();
        const float scale = view->GetComponentInParent<engine::Canvas>()->ScaleFactor();
        const engine::Vec2 c = CenterOf(*target.Get());
        // Keeps the centre 40 screen units clear of the top and bottom edges. A view at y 200 with
        // height 800 accepts centres from 240 to 960.
        if (c.y >= r.y + 40 && c.y <= r.y + r.h - 40 && reachable(c)) {
            auto step = Tap(path);
            co_return co_await step;
        }
        // Moves the target's centre to the view's middle, dividing the screen distance by the
        // canvas scale. For that same view, a centre at 1000 and scale 2 give (200 + 400 - 1000) /
        // 2 = -200.
        if (auto* scroll = view->GetComponent<engine::ScrollView>())
            scroll->MoveContent({0, (r.y + r.h / 2 - c.y) / scale});
        // The first attempt waits just the two frames below for the move to show. Later ones add
        // half a second for whatever covers the target to go.
        co_await Settle(attempt == 0 ? 0 : 0.5);
        co_await Frame(2);
    }
    if (!target) co_return Stuck(path + " went away");
    std::string cover;
    // Puts each parent's name in front, so the message reads as a path from the root down to the
    // covering element.
    for (engine::Object* hit = engine_.UI().HitTest(CenterOf(*target.Get())); hit; hit = hit->Parent())
        cover = hit->Name() + (cover.empty() ? "" : "/") + cover;
    co_return Stuck(path + " is covered by " + (cover.empty() ? std::string("nothing") : cover));
}

CasePlayer::Task CasePlayer::SceneUp(std::string scene) {
    if (auto step = WaitFor([this, scene] { return SceneIs(scene); }, 20, scene); !co_await step) co_return false;
    auto step = Settle(1.2);
    co_return co_await step;  // the cover's fade-out
}

// ---- the route ----

CasePlayer::Task CasePlayer::StartFromTitle() {
    if (auto step = SceneUp("TitleScene"); !co_await step) co_return false;
    // The all-clear panels come up over the title once.
    for (const std::string& close : node::kAllClearCloses)
        if (Shown(close))
            if (auto step = Tap(close); !co_await step) co_return false;
    if (auto step = Tap(node::kTitleStart); !co_await step) co_return false;
    // The tap only asks for the change of scene. Waiting for the title to go keeps the next step
    // from looking at the old scene.
    auto step = WaitFor([this] { return !SceneIs("TitleScene"); }, 10, "the title to go");
    co_return co_await step;
}

CasePlayer::Task CasePlayer::OpenCase(int stage) {
    if (auto step = SceneUp("StageSelectScene"); !co_await step) co_return false;
    const std::string button = node::kStageButton + Const::TwoDigits(stage);
    if (auto step = ScrollAndTap(node::kStageScroll, button); !co_await step) co_return false;
    auto step = WaitFor([this] { return !SceneIs("StageSelectScene"); }, 10, "the case to open");
    co_return co_await step;
}

CasePlayer::Task CasePlayer::BeginCase() {
    if (auto step = SceneUp("GamePlayScene"); !co_await step) co_return false;
    // Waits up to five seconds of game time for the tutorial. Its absence is no failure here, and
    // ScrollAndTap still dismisses one that comes up later.
    if (Stage() == 1 && Progress::Get(Const::TUTORIAL_PLAY) == 0) {
        // The first play of case 1 teaches, over the case.
        const int64_t until = engine_.TimeNs() + 5'000'000'000;
        while (!Shown(play_nodes::kTutorialDialog) && engine_.TimeNs() < until) co_await Frame();
    }
    if (Shown(play_nodes::kTutorialDialog))
        if (auto step = Tap(play_nodes::kTutorialBegin); !co_await step) co_return false;
    if (Shown(node::kOutlineClose))
        if (auto step = Tap(node::kOutlineClose); !co_await step) co_return false;
    co_return true;
}

CasePlayer::Task CasePlayer::Investigate(int stage) {
    for (const caseart::TapArea& a : caseart::CaseTapAreas(stage)) {
        // Items already marked as found are skipped, so a case opened again needs only the rest.
        if (Progress::Get(Const::ItemKey(stage, a.item)) == 1) continue;
        const bool second = a.picture == 2;
        if (!Shown(second ? play_nodes::kPicture2 : play_nodes::kPicture1)) {
            auto step = Tap(second ? play_nodes::kToPicture2 : play_nodes::kToPicture1);
            const bool turned = co_await step;
            if (!turned) co_return false;
        }
        // The second picture's areas sit one level deeper, under "/Areas". Item 12 there ends in
        // "/Areas/Item12", on the first picture just in "/Item12".
        const std::string base = play_nodes::TapAreas(a.picture, stage) + (second ? "/Areas" : "");
        const std::string area = base + "/Item" + Const::TwoDigits(a.item);
        if (auto step = ScrollAndTap(play_nodes::kPicture, area); !co_await step) co_return false;
        auto found = [this] { return Shown(play_nodes::Panel(CasePanel::Item)); };
        if (auto step = WaitFor(found, 3, "item " + std::to_string(a.item)); !co_await step) co_return false;
        if (auto step = Tap(node::kItemClose); !co_await step) co_return false;
    }
    if (auto step = Tap(play_nodes::kYougishaButton); !co_await step) co_return false;
    auto step = Tap(node::kSuspectsClose);
    co_return co_await step;
}

// The answer is given as passed, right or wrong. After a wrong one, Retry or BuyTheAnswer takes
// over; after a right one, ReadToFinalPage.
CasePlayer::Task CasePlayer::Answer(int candidate, std::vector<int> culprits) {
    const bool four = Const::GetCaseRules(Stage()).Extended();
    if (auto step = Tap(play_nodes::kSuiriButton); !co_await step) co_return false;
    const std::string k = std::to_string(candidate);
    // The candidate's number appears twice in the path: candidate 2 is "Edge2/Kouho2".
    if (auto step = Tap(node::kQuestion + "Edge" + k + "/Kouho" + k); !co_await step) co_return false;
    auto* view = engine_.FindObjectOfType<SuiriView>();
    // Asks the view which candidate it holds before going on, since a delivered touch does not
    // prove the choice was taken.
    if (!view || view->GetKouhoId() != candidate) co_return Stuck("candidate " + k + " did not take the tap");
    if (auto step = Tap(node::kQuestion + "Next"); !co_await step) co_return false;
    for (int no : culprits) {
        // Cases with extended rules show their suspects in View02, the others in View01; the wrong
        // one would not be shown and the tap would fail.
        const std::string suspect = node::kCulprits + (four ? "View02" : "View01") + "/Suspect" + std::to_string(no);
        if (auto step = Tap(suspect); !co_await step) co_return false;
        if (auto step = Tap(node::kCulpritChoose); !co_await step) co_return false;
    }
    if (auto step = Tap(node::kCulpritsNext); !co_await step) co_return false;
    auto step = Tap(play_nodes::kDialogYes);
    co_return co_await step;
}

CasePlayer::Task CasePlayer::Retry() {
    auto over = [this] { return Shown(play_nodes::Panel(CasePanel::GameOver)); };
    if (auto step = WaitFor(over, 5, "the wrong-answer panel"); !co_await step) co_return false;
    // The retry opens the case again, through the loading scene.
    if (auto step = Tap(node::kGameOverRetry); !co_await step) co_return false;
    // Returns once the old scene has gone, so that BeginCase, which waits for the same scene name,
    // cannot mistake the old one for the reopened case.
    auto step = WaitFor([this] { return !SceneIs("GamePlayScene"); }, 10, "the case to reopen");
    co_return co_await step;
}

CasePlayer::Task CasePlayer::BuyTheAnswer() {
    auto over = [this] { return Shown(play_nodes::Panel(CasePanel::GameOver)); };
    if (auto step = WaitFor(over, 5, "the wrong-answer panel"); !co_await step) co_return false;
    // The answer button is tapped only after a reward video is ready. The instance is tested first
    // because the manager may not exist yet.
    auto loaded = [] { return GameManager::Instance() && GameManager::Instance()->CheckReward(); };
    if (auto step = WaitFor(loaded, 10, "a loaded video"); !co_await step) co_return false;
    if (auto step = Tap(node::kGameOverAnswer); !co_await step) co_return false;
    if (auto step = Tap(play_nodes::kDialogYes); !co_await step) co_return false;
    auto step = WatchVideo();
    co_return co_await step;
}

CasePlayer::Task CasePlayer::WatchVideo() {
    engine::ads::SimulatedAdNetwork* ads = Ads(engine_);
    if (!ads) co_return Stuck("no ad network");
    // WaitFor closes other ads while it waits, so one that is in the way does not block the video.
    auto playing = [ads] { return ads->Showing() == engine::ads::AdFormat::Rewarded; };
    if (auto step = WaitFor(playing, 10, "the video"); !co_await step) co_return false;
    // The video plays to its reward (the game clock stands meanwhile).
    const double until = stepSeconds_ + ads->Settings().rewardedSeconds + 0.3;
    while (stepSeconds_ < until) co_await Frame();
    // Closes the rewarded ad, which CloseAds will not do. If the passes run out, the check below
    // reports it.
    for (int guard = 0; guard < 600 && ads->Showing(); ++guard) {
        if (engine::Object* close = Find(node::kAdClose); close && engine_.UI().IsShown(close)) {
            tapped_ = tapper_.TapAt(CenterOf(*close));
            co_await Frame(2);
        } else {
            co_await Frame();
        }
    }
    if (ads->Showing()) co_return Stuck("the video does not close");
    co_return true;
}

CasePlayer::Task CasePlayer::ReadToFinalPage() {
    auto explanation = [this] {
        ClearView* v = engine_.FindObjectOfType<ClearView>();
        // Tests the view's current page as well as its existence, since the first tap on Next must
        // meet the explanation.
        return v && v->view_type == ClearView::kExplanationPage;
    };
    if (auto step = WaitFor(explanation, 15, "the explanation page"); !co_await step) co_return false;
    // Two taps on Next lead from the explanation to the final page.
    for (int page = 0; page < 2; ++page)
        if (auto step = Tap(node::kExplanationNext); !co_await step) co_return false;
    auto step = WaitFor([this] { return Shown(node::kFinalPage); }, 3, "the final page");
    co_return co_await step;
}

CasePlayer::Task CasePlayer::ToStageSelect() {
    if (auto step = Tap(node::kFinalToStageSelect); !co_await step) co_return false;
    auto step = WaitFor([this] { return !SceneIs("GamePlayScene"); }, 10, "the stage select");
    co_return co_await step;
}

bool CasePlayer::OnToTitleShown() const { return Shown(node::kFinalNextStage); }

CasePlayer::Task CasePlayer::ToTitle() {
    // Checked up front so that the failure names the missing way on rather than a button path.
    if (!OnToTitleShown()) co_return Stuck("no way on to the title");
    if (auto step = Tap(node::kFinalNextStage); !co_await step) co_return false;
    auto step = WaitFor([this] { return !SceneIs("GamePlayScene"); }, 10, "the title");
    co_return co_await step;
}

CasePlayer::Task CasePlayer::ReadEpilogue() {
    if (auto step = SceneUp("TitleScene"); !co_await step) co_return false;
    // Taps at most five pages and stops as soon as the epilogue closes. If none is shown, the step
    // succeeds without a tap.
    for (int page = 0; page < 5 && Shown(node::kEpilogue); ++page)
        if (auto step = Tap(node::kEpilogueNext); !co_await step) co_return false;
    if (Shown(node::kEpilogue)) co_return Stuck("the epilogue did not close after its pages");
    co_return true;
}

}  // namespace caseplayer
