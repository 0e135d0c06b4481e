#pragma once
// A headless player for the whole game: from the title (a fresh install) it
// plays every one of the forty cases from the stage select to the
// case-closed final page, answering from the case record (two culprits in
// case 40); a second pass answers wrongly, buys the answer with a rewarded
// video and reaches the clear as well, reads the epilogue and ends on the
// title's all-clear panel. It taps the controls a player would tap, finds
// the evidence on the pictures, and closes the interstitials that come up.
//
// Time is simulated: while nothing on screen moves and nothing is due in
// the next frame, the clock jumps (in whole frames) to the next deadline.
// Shared by the autoplay test and the bench (no test framework here).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameContent.h"
#include "caseart/TapAreas.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/backends/headless/Harness.h"
#include "engine/backends/headless/HeadlessAudio.h"
#include "engine/core/Object.h"
#include "engine/review/SimulatedReviewStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "investigation/ClearView.h"
#include "investigation/GamePlayManager.h"
#include "investigation/SuiriView.h"
#include "investigation/SuiriView02.h"

namespace autoplay {

class AutoPlayer {
public:
    /// Sets up `h` (store, assets, content, ads with fill, audio, review).
    /// `assetDir` is the built assets folder. The harness must be fresh.
    AutoPlayer(engine::Harness& h, const std::string& assetDir) : h_(h) {
        auto s = std::make_unique<engine::MemoryStore>();
        store_ = s.get();
        h.engine.SetStore(std::move(s));
        h.engine.GetAssets().AddRoot(assetDir);
        h.engine.SetService(std::make_unique<engine::HeadlessAudio>());
        auto network = std::make_unique<engine::ads::SimulatedAdNetwork>(h.engine);
        ads_ = network.get();
        h.engine.SetService<engine::ads::MobileAds>(std::move(network));
        ads_->Settings().interstitialCloseAfter = 0;
        ads_->Settings().rewardedSeconds = 0.5f;
        auto review = std::make_unique<engine::review::SimulatedReviewStore>(h.engine);
        review->Settings().dismissed = true;  // this player never writes reviews
        h.engine.SetService<engine::review::ReviewService>(std::move(review));
        RegisterGameContent(h.engine);
        GameManager::CurrentScene("");
        GameManager::StageNumber(0);
    }

    /// Plays both passes. False, with Error() saying where, when it got stuck.
    bool PlayAll() {
        const auto wall0 = std::chrono::steady_clock::now();
        const double sim0 = h_.engine.Time();
        bool ok = Play();
        simSeconds_ = h_.engine.Time() - sim0;
        wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        return ok;
    }

    const std::string& Error() const { return error_; }
    double SimulatedSeconds() const { return simSeconds_; }
    double WallSeconds() const { return wallSeconds_; }
    int CasesPlayed() const { return casesPlayed_; }
    int Get(const std::string& key) const { return store_->GetInt(key); }
    bool Shown(const std::string& path) const {
        engine::Object* o = h_.Find(path);
        return o && o->ActiveInHierarchy();
    }

private:
    const std::string kParts = "UICanvas/UIParts/";

    bool Fail(const std::string& what) {
        error_ = "case " + std::to_string(GameManager::StageNumber()) + ": " + what + " (open:";
        for (const char* panel : {"FirstView", "ItemView", "SuiriView", "SuiriView02", "YougishaView", "HintView",
                                  "ClearView", "GameOverView"})
            if (Shown(kParts + panel + "Base/" + panel)) error_ += std::string(" ") + panel;
        if (Shown("UICanvas/CheckDialog/Base")) error_ += " CheckDialog";
        error_ += ")";
        if (auto* q = h_.engine.FindObjectOfType<SuiriView>()) error_ += " candidate " + std::to_string(q->GetKouhoId());
        if (auto* c = h_.engine.FindObjectOfType<SuiriView02>()) error_ += " culprit " + std::to_string(c->GetKouhoId());
        error_ += " videos " + std::to_string(ads_->ShownCount(engine::ads::AdFormat::Rewarded));
        if (auto* m = Manager()) error_ += " record " + std::to_string(m->stageData.suiri->answer) + "/" + std::to_string(m->stageData.hannin);
        return false;
    }

    // ---- time ----
    /// One frame, or a jump over frames in which nothing can happen.
    void Step() {
        if (ads_->Showing() == engine::ads::AdFormat::Interstitial) ads_->CloseShownAd();
        // No drawing between taps: nobody looks, and a tap (Harness::Tap)
        // runs a whole frame, drawing included, before it lands.
        h_.RunFrameOrJump(30);
    }
    bool WaitFor(const std::function<bool()>& done, double seconds, const std::string& what) {
        const int64_t until = h_.engine.TimeNs() + static_cast<int64_t>(seconds * 1e9);
        for (int guard = 0; guard < 100000; ++guard) {
            if (done()) return true;
            if (h_.engine.TimeNs() > until) break;
            Step();
        }
        return Fail("waited in vain for " + what);
    }
    bool Settle(double seconds) {
        const int64_t until = h_.engine.TimeNs() + static_cast<int64_t>(seconds * 1e9);
        while (h_.engine.TimeNs() < until) Step();
        return true;
    }
    bool SceneUp(const std::string& scene) {
        if (!WaitFor([&] { return h_.engine.ActiveSceneName() == scene; }, 15, scene)) return false;
        return Settle(1.2);  // the cover's fade-out
    }

    // ---- taps ----
    bool Tap(const std::string& path) {
        if (!h_.Tap(path)) return Fail(path + " is not shown");
        return true;
    }
    /// Scrolls a scroll view's content until the element's centre is inside it, then taps.
    bool ScrollAndTap(const std::string& viewPath, const std::string& path) {
        engine::Object* o = h_.Find(path);
        engine::Object* view = h_.Find(viewPath);
        if (!o || !view) return Fail(path + " is missing");
        auto* scroll = view->GetComponent<engine::ScrollView>();
        engine::Rect r = view->GetComponent<engine::RectTransform>()->ScreenRect();
        engine::Vec2 c = h_.CenterOf(*o);
        float scale = view->GetComponentInParent<engine::Canvas>()->ScaleFactor();
        if (c.y < r.y + 40 || c.y > r.y + r.h - 40) {
            scroll->MoveContent({0, (r.y + r.h / 2 - c.y) / scale});
            h_.RunFrames(1);
        }
        return Tap(path);
    }

    // ---- one case ----
    GamePlayManager* Manager() const { return h_.engine.FindObjectOfType<GamePlayManager>(); }
    ClearView* Closed() const { return h_.engine.FindObjectOfType<ClearView>(); }

    bool EnterFromSelect(int stage) {
        if (!ScrollAndTap("StageSelectCanvas/Scroll", "StageSelectCanvas/Scroll/Grid/Stage" + Const::TwoDigits(stage)))
            return false;
        return CaseUp(stage);
    }
    bool CaseUp(int stage) {
        if (!SceneUp("GamePlayScene") || GameManager::StageNumber() != stage) return Fail("the case did not open");
        if (stage == 1 && Get("TUTORIAL_PLAY") == 0) {  // the first play teaches; a replay opens as any case
            if (!WaitFor([&] { return Shown("UICanvas/TutorialDialog"); }, 5, "the tutorial")) return false;
            if (!Tap("UICanvas/TutorialDialog/Card/Begin")) return false;
        }
        return Tap(kParts + "FirstViewBase/FirstView/Card/Close");
    }
    bool Investigate(int stage) {
        for (const caseart::TapArea& a : caseart::CaseTapAreas(stage)) {
            if (Get(Const::ItemKey(stage, a.item)) == 1) continue;
            if (a.picture == 2 && !Shown("GameCanvas/Picture/Grid/Main2") && !Tap("UICanvas/TopBar/ToPicture2")) return false;
            if (a.picture == 1 && !Shown("GameCanvas/Picture/Grid/Main1") && !Tap("UICanvas/TopBar/ToPicture1")) return false;
            std::string base = a.picture == 1 ? "GameCanvas/Picture/Grid/Main1/TapAreas/Stage" + Const::TwoDigits(stage)
                                              : "GameCanvas/Picture/Grid/Main2/TapAreas/Stage" + Const::TwoDigits(stage) + "/Areas";
            if (!ScrollAndTap("GameCanvas/Picture", base + "/Item" + Const::TwoDigits(a.item))) return false;
            if (!Shown(kParts + "ItemViewBase/ItemView")) return Fail("item " + std::to_string(a.item) + " was not found");
            if (!Tap(kParts + "ItemViewBase/ItemView/Card/Close")) return false;
        }
        if (!Tap("UICanvas/ItemBar/Yougisha")) return false;
        return Tap(kParts + "YougishaViewBase/YougishaView/Card/Close");
    }
    bool Answer(int candidate, const std::vector<int>& suspects) {
        const std::string q = kParts + "SuiriViewBase/SuiriView/Card/";
        const std::string c = kParts + "SuiriView02Base/SuiriView02/";
        const bool four = Const::GetCaseRules(GameManager::StageNumber()).Extended();
        if (!Tap("UICanvas/ItemBar/Suiri")) return false;
        const std::string k = std::to_string(candidate);
        if (!Tap(q + "Edge" + k + "/Kouho" + k)) return false;
        if (h_.engine.FindObjectOfType<SuiriView>()->GetKouhoId() != candidate) {
            engine::Rect r = h_.Find(q + "Edge" + k + "/Kouho" + k)->GetComponent<engine::RectTransform>()->ScreenRect();
            return Fail("candidate " + k + " did not take the tap at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                        std::to_string(r.w) + "x" + std::to_string(r.h));
        }
        if (!Tap(q + "Next")) return false;
        for (int no : suspects) {
            if (!Tap(c + "Card/" + (four ? "View02" : "View01") + "/Suspect" + std::to_string(no))) return false;
            if (!Tap(c + "Detail/Card/Kettei")) return false;
            if (h_.engine.FindObjectOfType<SuiriView>()->GetKouhoId() != candidate) return Fail("lost after suspect " + std::to_string(no));
        }
        return Tap(c + "Card/Next") && Tap("UICanvas/CheckDialog/Base/Card/Yes");
    }
    std::vector<int> Culprits() const {
        const StageData& d = Manager()->stageData;
        std::vector<int> culprits{d.hannin};
        if (d.rules.TwoCulprits()) culprits.push_back(d.hannin2);
        return culprits;
    }
    bool ReadToFinalPage() {
        if (!WaitFor([&] { return Closed() && Closed()->view_type == ClearView::kExplanationPage; }, 12, "the explanation page")) return false;
        const std::string p = kParts + "ClearViewBase/ClearView/DoukiView/";
        if (!Tap(p + "Next") || !Tap(p + "Next")) return false;
        if (!Shown(kParts + "ClearViewBase/ClearView/ClearPage")) return Fail("the final page did not show");
        ++casesPlayed_;
        return true;
    }
    bool SolveRight(int stage) {
        const StageData& d = Manager()->stageData;
        return Investigate(stage) && Answer(d.suiri->answer, Culprits()) && ReadToFinalPage();
    }
    bool BuyTheAnswer(int stage) {
        const StageData& d = Manager()->stageData;
        if (!Investigate(stage) || !Answer(d.suiri->answer % 3 + 1, Culprits())) return false;
        const std::string g = kParts + "GameOverViewBase/GameOverView/Card/";
        if (!WaitFor([&] { return Shown(kParts + "GameOverViewBase/GameOverView"); }, 5, "the wrong-answer panel")) return false;
        if (!WaitFor([&] { return GameManager::Instance()->CheckReward(); }, 5, "a loaded video")) return false;
        if (!Tap(g + "Answer") || !Tap("UICanvas/CheckDialog/Base/Card/Yes")) return false;
        if (!WaitFor([&] { return h_.Find("TestAdCanvas/FullScreen/Close") && Shown("TestAdCanvas/FullScreen/Close"); }, 5,
                     "the video's close button"))
            return false;
        h_.RunFrames(40);  // the video plays to its reward (0.5 s; the game clock is paused meanwhile)
        if (!Tap("TestAdCanvas/FullScreen/Close")) return false;
        return ReadToFinalPage();
    }
    bool ToStageSelect() {
        return Tap(kParts + "ClearViewBase/ClearView/ClearPage/StageSelect") && SceneUp("StageSelectScene");
    }

    bool Play() {
        h_.engine.LoadSceneNow("SplashScene");
        if (!SceneUp("TitleScene")) return false;
        // A fresh install: the start button leads straight into case 1.
        if (!Tap("TitleCanvas/Start") || !CaseUp(1) || !SolveRight(1) || !ToStageSelect()) return false;
        for (int stage = 2; stage <= 40; ++stage)
            if (!EnterFromSelect(stage) || !SolveRight(stage) || !ToStageSelect()) return false;
        for (int stage = 1; stage <= 40; ++stage) {
            if (!EnterFromSelect(stage) || !BuyTheAnswer(stage)) return false;
            if (stage < 40 && !ToStageSelect()) return false;
        }
        // Going on from the last case returns to the title with the all-clear.
        if (!Tap(kParts + "ClearViewBase/ClearView/ClearPage/NextStage") || !SceneUp("TitleScene")) return false;
        // The epilogue comes first; read to its end, it gives way to the panel.
        for (int page = 0; page < 5 && Shown("TitleCanvas/Epilogue"); ++page)
            if (!Tap("TitleCanvas/Epilogue/Card/Next")) return false;
        if (Shown("TitleCanvas/Epilogue")) {
            error_ = "the epilogue did not close after its pages";
            return false;
        }
        return true;
    }

    engine::Harness& h_;
    engine::MemoryStore* store_ = nullptr;
    engine::ads::SimulatedAdNetwork* ads_ = nullptr;
    std::string error_;
    double simSeconds_ = 0, wallSeconds_ = 0;
    int casesPlayed_ = 0;
};

}  // namespace autoplay
