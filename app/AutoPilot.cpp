#include "AutoPilot.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "caseart/TapAreas.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/backends/sdl/SdlPlatform.h"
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

// Why the script names each step before awaiting it (`auto step = Tap(...);
// co_await step`): GCC 12 destroys temporaries with destructors (strings,
// std::function) twice when they sit in the same full expression as a
// co_await, so arguments are built in a statement of their own.

namespace {
const std::string kParts = "UICanvas/UIParts/";
const std::string kAdClose = "TestAdCanvas/FullScreen/Close";

engine::Vec2 CenterOf(const engine::Object& o) {
    auto* rt = o.GetComponent<engine::RectTransform>();
    if (!rt) return {};
    engine::Rect r = rt->LocalRect();
    return rt->ToScreen().Apply({r.x + r.w / 2, r.y + r.h / 2});
}
}  // namespace

AutoPilot::AutoPilot(engine::Engine& engine, uint64_t seed) : engine_(engine), rng_(seed), main_(Main()) {}

AutoPilot::~AutoPilot() = default;

void AutoPilot::Say(const std::string& line) {
    std::printf("autoplay: %s\n", line.c_str());
    std::fflush(stdout);
}

void AutoPilot::Tick(engine::Engine&, float realDt) {
    stepSeconds_ += realDt;
    WatchForClear();
    if (!started_) {
        started_ = true;
        Say("started");
        main_.handle.resume();  // runs to its first wait
        return;
    }
    if (waitFrames_ > 1) {
        --waitFrames_;
        return;
    }
    waitFrames_ = 0;
    std::coroutine_handle<> next = resume_;
    resume_ = {};
    if (next && !next.done()) next.resume();
}

void AutoPilot::WatchForClear() {
    // The panel comes up in the frame that writes the clear (ClearView::SetData),
    // so by this frame's start the write has returned.
    ClearView* view = engine_.FindObjectOfType<ClearView>();
    const int stage = Stage();
    if (!view || !SceneIs("GamePlayScene")) {
        closedStage_ = 0;
        return;
    }
    if (closedStage_ != stage && Cleared(stage)) {
        closedStage_ = stage;
        Say("case-closed " + Const::TwoDigits(stage));
    }
}

// ---- looking ----

engine::Object* AutoPilot::Find(const std::string& path) const { return engine_.UI().FindPath(path); }

bool AutoPilot::Shown(const std::string& path) const {
    engine::Object* o = Find(path);
    return o && engine_.UI().IsShown(o);
}

bool AutoPilot::SceneIs(const std::string& name) const { return engine_.ActiveSceneName() == name; }

int AutoPilot::Stage() const { return GameManager::StageNumber(); }

bool AutoPilot::Cleared(int stage) const { return Progress::Get(Const::ClearKey(stage)) == stage; }

// ---- acting ----

bool AutoPilot::Click(engine::Object& o) {
    // A real click through SDL's queue, so the frame loop, the platform's
    // event handling and the UI's hit testing all take part.
    auto* sdl = dynamic_cast<engine::SdlPlatform*>(&engine_.GetPlatform());
    if (!sdl) return false;
    engine::Vec2 screen = sdl->ScreenSize();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(sdl->Window(), &ww, &wh);
    engine::Vec2 c = CenterOf(o);
    SDL_Event e{};
    e.button.windowID = SDL_GetWindowID(sdl->Window());
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(c.x * ww / std::max(1.f, screen.x));
    e.button.y = static_cast<int>(c.y * wh / std::max(1.f, screen.y));
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    return true;
}

bool AutoPilot::Stuck(const std::string& what) {
    std::string open;
    for (const char* panel : {"FirstView", "ItemView", "SuiriView", "SuiriView02", "YougishaView", "HintView",
                              "ClearView", "GameOverView"})
        if (Shown(kParts + panel + "Base/" + panel)) open += std::string(" ") + panel;
    Say("stuck " + what + " (scene " + engine_.ActiveSceneName() + ", case " + std::to_string(Stage()) +
        ", open:" + open + ")");
    return false;
}

AutoPilot::Task AutoPilot::WaitFor(std::function<bool()> done, double seconds, std::string what) {
    const int64_t until = engine_.TimeNs() + static_cast<int64_t>(seconds * 1e9);
    const double stepUntil = stepSeconds_ + seconds + 30;  // an ad pauses the game clock
    while (!done()) {
        if (engine_.TimeNs() > until || stepSeconds_ > stepUntil) {
            Stuck("waiting for " + what);
            co_return false;
        }
        co_await CloseAds();
        co_await Frame();
    }
    co_return true;
}

AutoPilot::Task AutoPilot::Settle(double seconds) {
    const int64_t until = engine_.TimeNs() + static_cast<int64_t>(seconds * 1e9);
    while (engine_.TimeNs() < until) {
        co_await CloseAds();
        co_await Frame();
    }
    co_return true;
}

AutoPilot::Task AutoPilot::CloseAds() {
    // An interstitial (or app-open ad) is closed as soon as its close button
    // shows; a rewarded video is left to the one who asked for it.
    auto* ads = dynamic_cast<engine::ads::SimulatedAdNetwork*>(engine_.GetService<engine::ads::MobileAds>());
    for (int guard = 0; ads && guard < 20000; ++guard) {
        auto showing = ads->Showing();
        if (!showing || *showing == engine::ads::AdFormat::Rewarded) break;
        if (engine::Object* close = Find(kAdClose); close && engine_.UI().IsShown(close)) {
            Click(*close);
            co_await Frame(2);
        } else {
            co_await Frame();
        }
    }
    co_return true;
}

AutoPilot::Task AutoPilot::Tap(std::string path) {
    co_await CloseAds();
    engine::Object* o = Find(path);
    if (!o || !engine_.UI().IsShown(o)) {
        Stuck(path + " is not shown");
        co_return false;
    }
    Click(*o);
    co_await Frame(2);  // pumped in the next frame, seen in the one after
    co_return true;
}

AutoPilot::Task AutoPilot::ScrollAndTap(std::string viewPath, std::string path) {
    co_await CloseAds();
    // Handles, not pointers: the scene may go while this waits.
    const engine::ObjectRef target = Find(path), view = Find(viewPath);
    if (!target || !view) co_return Stuck(path + " is missing");
    // Scrolling moves the content directly: a drag would need the scroll
    // view's inertia to settle and is not what this pilot tests. The
    // element's centre must be inside the view and not under a bar or a
    // banner drawn over it: a touch there must reach the view.
    auto reachable = [this, &view](engine::Vec2 p) {
        for (engine::Object* hit = engine_.UI().HitTest(p); hit; hit = hit->Parent())
            if (hit == view.Get()) return true;
        return false;
    };
    // Something may lie over the view for a moment (a banner coming up, a
    // fade): look again a few times before giving up.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (!target || !view) co_return Stuck(path + " went away");
        if (Shown("UICanvas/TutorialDialog/Card/Begin")) {  // case 1's tutorial, come up late
            auto step = Tap("UICanvas/TutorialDialog/Card/Begin");
            co_await step;
            continue;
        }
        const engine::Rect r = view->GetComponent<engine::RectTransform>()->ScreenRect();
        const float scale = view->GetComponentInParent<engine::Canvas>()->ScaleFactor();
        const engine::Vec2 c = CenterOf(*target.Get());
        if (c.y >= r.y + 40 && c.y <= r.y + r.h - 40 && reachable(c)) {
            auto step = Tap(path);
            co_return co_await step;
        }
        if (auto* scroll = view->GetComponent<engine::ScrollView>())
            scroll->MoveContent({0, (r.y + r.h / 2 - c.y) / scale});
        co_await Settle(attempt == 0 ? 0 : 0.5);
        co_await Frame(2);
    }
    if (!target) co_return Stuck(path + " went away");
    std::string cover;
    for (engine::Object* hit = engine_.UI().HitTest(CenterOf(*target.Get())); hit; hit = hit->Parent())
        cover = hit->Name() + (cover.empty() ? "" : "/") + cover;
    co_return Stuck(path + " is covered by " + (cover.empty() ? std::string("nothing") : cover));
}

AutoPilot::Task AutoPilot::SceneUp(std::string scene) {
    if (auto step = WaitFor([this, scene] { return SceneIs(scene); }, 20, scene); !co_await step) co_return false;
    auto step = Settle(1.2);
    co_return co_await step;  // the cover's fade-out
}

// ---- the play ----

AutoPilot::Task AutoPilot::Main() {
    for (;;) {
        if (SceneIs("TitleScene")) {
            co_await FromTitle();
        } else if (SceneIs("StageSelectScene")) {
            co_await FromStageSelect();
        } else if (SceneIs("GamePlayScene")) {
            co_await PlayCase();
        } else {
            co_await Frame();  // the splash, the loading scene
        }
    }
}

AutoPilot::Task AutoPilot::FromTitle() {
    co_await Settle(1.2);
    if (!SceneIs("TitleScene")) co_return true;
    // The all-clear panels come up over the title once.
    for (const char* panel : {"TitleCanvas/OkView/Card/Close", "TitleCanvas/OkView2/Card/Close"})
        if (Shown(panel))
            if (auto step = Tap(panel); !co_await step) co_return false;
    if (auto step = Tap("TitleCanvas/Start"); !co_await step) {
        co_await Settle(1);  // a panel over the title: wait and look again
        co_return false;
    }
    auto step = WaitFor([this] { return !SceneIs("TitleScene"); }, 10, "the title to go");
    co_return co_await step;
}

AutoPilot::Task AutoPilot::FromStageSelect() {
    co_await Settle(1.2);
    if (!SceneIs("StageSelectScene")) co_return true;
    int stage = 0;
    for (int s = 1; s <= 40 && stage == 0; ++s)
        if (!Cleared(s)) stage = s;
    if (stage == 0) stage = 1 + static_cast<int>(rng_() % 40);
    const std::string button = "StageSelectCanvas/Scroll/Grid/Stage" + Const::TwoDigits(stage);
    if (auto step = ScrollAndTap("StageSelectCanvas/Scroll", button); !co_await step) co_return false;
    auto step = WaitFor([this] { return !SceneIs("StageSelectScene"); }, 10, "the case to open");
    co_return co_await step;
}

AutoPilot::Task AutoPilot::PlayCase() {
    if (auto step = SceneUp("GamePlayScene"); !co_await step) co_return false;
    const int stage = Stage();
    Say("stage " + Const::TwoDigits(stage));
    if (stage == 1) {
        // The tutorial comes up over the first case.
        const int64_t until = engine_.TimeNs() + 5'000'000'000;
        while (!Shown("UICanvas/TutorialDialog") && engine_.TimeNs() < until) co_await Frame();
        if (Shown("UICanvas/TutorialDialog"))
            if (auto step = Tap("UICanvas/TutorialDialog/Card/Begin"); !co_await step) co_return false;
    }
    if (Shown(kParts + "FirstViewBase/FirstView/Card/Close"))
        if (auto step = Tap(kParts + "FirstViewBase/FirstView/Card/Close"); !co_await step) co_return false;
    if (auto step = Investigate(stage); !co_await step) co_return false;
    GamePlayManager* m = engine_.FindObjectOfType<GamePlayManager>();
    if (!m || !m->stageData.suiri) co_return Stuck("no case record");
    const int right = m->stageData.suiri->answer;
    std::vector<int> culprits{m->stageData.hannin};
    if (m->stageData.rules.TwoCulprits()) culprits.push_back(m->stageData.hannin2);
    const int route = static_cast<int>(rng_() % 10);  // 0: wrong, retry; 1: wrong, buy; else right
    if (route >= 2) {
        if (auto step = Answer(right, culprits); !co_await step) co_return false;
    } else {
        Say(route == 0 ? "answers wrongly, then retries" : "answers wrongly, then buys the answer");
        if (auto step = Answer(right % 3 + 1, culprits); !co_await step) co_return false;
        const std::string g = kParts + "GameOverViewBase/GameOverView/Card/";
        auto over = [this] { return Shown(kParts + "GameOverViewBase/GameOverView"); };
        if (auto step = WaitFor(over, 5, "the wrong-answer panel"); !co_await step) co_return false;
        if (route == 0) {
            // The retry opens the case again, through the loading scene.
            if (auto step = Tap(g + "Retry"); !co_await step) co_return false;
            auto step = WaitFor([this] { return !SceneIs("GamePlayScene"); }, 10, "the case to reopen");
            co_return co_await step;
        } else {
            auto loaded = [] { return GameManager::Instance() && GameManager::Instance()->CheckReward(); };
            if (auto step = WaitFor(loaded, 10, "a loaded video"); !co_await step) co_return false;
            if (auto step = Tap(g + "Answer"); !co_await step) co_return false;
            if (auto step = Tap("UICanvas/CheckDialog/Base/Card/Yes"); !co_await step) co_return false;
            if (auto step = WatchVideo(); !co_await step) co_return false;
        }
    }
    if (auto step = ReadToFinalPage(); !co_await step) co_return false;
    const std::string page = kParts + "ClearViewBase/ClearView/ClearPage/";
    if (stage == 40 && Shown(page + "NextStage") && rng_() % 2 == 0) {
        // Back to the title, with the all-clear.
        if (auto step = Tap(page + "NextStage"); !co_await step) co_return false;
        auto step = WaitFor([this] { return !SceneIs("GamePlayScene"); }, 10, "the title");
        co_return co_await step;
    }
    if (auto step = Tap(page + "StageSelect"); !co_await step) co_return false;
    auto step = WaitFor([this] { return !SceneIs("GamePlayScene"); }, 10, "the stage select");
    co_return co_await step;
}

AutoPilot::Task AutoPilot::Investigate(int stage) {
    for (const caseart::TapArea& a : caseart::CaseTapAreas(stage)) {
        if (Progress::Get(Const::ItemKey(stage, a.item)) == 1) continue;
        const std::string main = "GameCanvas/Picture/Grid/Main" + std::to_string(a.picture);
        if (!Shown(main)) {
            auto step = Tap("UICanvas/TopBar/ToPicture" + std::to_string(a.picture));
            const bool turned = co_await step;
            if (!turned) co_return false;
        }
        const std::string base = main + "/TapAreas/Stage" + Const::TwoDigits(stage) + (a.picture == 2 ? "/Areas" : "");
        const std::string area = base + "/Item" + Const::TwoDigits(a.item);
        if (auto step = ScrollAndTap("GameCanvas/Picture", area); !co_await step) co_return false;
        auto found = [this] { return Shown(kParts + "ItemViewBase/ItemView"); };
        if (auto step = WaitFor(found, 3, "item " + std::to_string(a.item)); !co_await step) co_return false;
        if (auto step = Tap(kParts + "ItemViewBase/ItemView/Card/Close"); !co_await step) co_return false;
    }
    if (auto step = Tap("UICanvas/ItemBar/Yougisha"); !co_await step) co_return false;
    auto step = Tap(kParts + "YougishaViewBase/YougishaView/Card/Close");
    co_return co_await step;
}

AutoPilot::Task AutoPilot::Answer(int candidate, std::vector<int> culprits) {
    const std::string q = kParts + "SuiriViewBase/SuiriView/Card/";
    const std::string c = kParts + "SuiriView02Base/SuiriView02/";
    const bool four = Const::GetCaseRules(Stage()).Extended();
    if (auto step = Tap("UICanvas/ItemBar/Suiri"); !co_await step) co_return false;
    const std::string k = std::to_string(candidate);
    if (auto step = Tap(q + "Edge" + k + "/Kouho" + k); !co_await step) co_return false;
    auto* view = engine_.FindObjectOfType<SuiriView>();
    if (!view || view->GetKouhoId() != candidate) co_return Stuck("candidate " + k + " did not take the tap");
    if (auto step = Tap(q + "Next"); !co_await step) co_return false;
    for (int no : culprits) {
        const std::string suspect = c + "Card/" + (four ? "View02" : "View01") + "/Suspect" + std::to_string(no);
        if (auto step = Tap(suspect); !co_await step) co_return false;
        if (auto step = Tap(c + "Detail/Card/Kettei"); !co_await step) co_return false;
    }
    if (auto step = Tap(c + "Card/Next"); !co_await step) co_return false;
    auto step = Tap("UICanvas/CheckDialog/Base/Card/Yes");
    co_return co_await step;
}

AutoPilot::Task AutoPilot::WatchVideo() {
    auto* ads = dynamic_cast<engine::ads::SimulatedAdNetwork*>(engine_.GetService<engine::ads::MobileAds>());
    if (!ads) co_return Stuck("no ad network");
    auto playing = [ads] { return ads->Showing() == engine::ads::AdFormat::Rewarded; };
    if (auto step = WaitFor(playing, 10, "the video"); !co_await step) co_return false;
    // The video plays to its reward (the game clock stands meanwhile).
    const double until = stepSeconds_ + ads->Settings().rewardedSeconds + 0.3;
    while (stepSeconds_ < until) co_await Frame();
    for (int guard = 0; guard < 600 && ads->Showing(); ++guard) {
        if (engine::Object* close = Find(kAdClose); close && engine_.UI().IsShown(close)) {
            Click(*close);
            co_await Frame(2);
        } else {
            co_await Frame();
        }
    }
    if (ads->Showing()) co_return Stuck("the video does not close");
    co_return true;
}

AutoPilot::Task AutoPilot::ReadToFinalPage() {
    if (auto step = WaitFor(
            [this] {
                ClearView* v = engine_.FindObjectOfType<ClearView>();
                return v && v->view_type == ClearView::kExplanationPage;
            },
            15, "the explanation page"); !co_await step)
        co_return false;
    const std::string p = kParts + "ClearViewBase/ClearView/DoukiView/";
    for (int page = 0; page < 2; ++page)
        if (auto step = Tap(p + "Next"); !co_await step) co_return false;
    auto step = WaitFor([this] { return Shown(kParts + "ClearViewBase/ClearView/ClearPage"); }, 3, "the final page");
    co_return co_await step;
}
