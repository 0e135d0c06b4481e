#pragma once
// The investigation scene on real content, with the simulated ad network
// (videos that pay after 0.5 s), the headless audio recorder and the
// simulated store's review service: enough to play a case to its verdict
// and through the result screens by tapping their controls.
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "audio/BgmManager.h"
#include "data/Const.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "investigation/ClearView.h"
#include "investigation/GamePlayManager.h"
#include "investigation/SuiriView.h"
#include "investigation/SuiriView02.h"
#include "scenes/GamePlayNodes.h"

namespace test {

inline const std::string kParts = play_nodes::kPanels + "/";
inline const std::string kSuiri = play_nodes::Panel(CasePanel::Suiri) + "/Card/";
inline const std::string kCulprit = play_nodes::Panel(CasePanel::Suiri02) + "/";
inline const std::string kHint = play_nodes::Panel(CasePanel::Hint) + "/Card/";
inline const std::string kClear = play_nodes::Panel(CasePanel::Clear) + "/";
inline const std::string kGameOver = play_nodes::Panel(CasePanel::GameOver) + "/Card/";
inline const std::string kDialog = play_nodes::kDialogCard + "/";

struct VerdictFixture : GameFixture {
    VerdictFixture() : GameFixture(KitSetup()) {
        ads->Behaviour(engine::ads::AdFormat::Interstitial).fill = false;  // leaving a case goes straight on
        Set("TUTORIAL_PLAY", 1);
    }
    static kit::GameSetup KitSetup() {
        kit::GameSetup setup;
        setup.ads->latencySeconds = 0;
        setup.ads->initializeSeconds = 0;
        setup.review = engine::review::SimulatedReviewSettings{};
        return setup;
    }
    kit::Live<engine::review::SimulatedReviewStore> review = game.Review();

    GamePlayManager* Manager() { return h.engine.FindObjectOfType<GamePlayManager>(); }
    SuiriView02* Culprits() { return h.engine.FindObjectOfType<SuiriView02>(); }
    ClearView* Closed() { return h.engine.FindObjectOfType<ClearView>(); }

    /// Boots (once), then enters `stage` the way the stage select does, and
    /// closes the case outline.
    bool Enter(int stage) {
        if (!EnterStage(stage)) return false;
        CloseOutline();
        return true;
    }
    /// Runs until the loading scene has come and gone and `scene` is up:
    /// for a way out that reloads the scene it starts from.
    bool RunThroughLoading(const std::string& scene) {
        for (int i = 0; i < 600 && h.engine.ActiveSceneName() != "LoadingScene"; ++i) h.RunFrames(1);
        return RunUntilScene(scene);
    }
    void CloseOutline() {
        if (Shown(play_nodes::Panel(CasePanel::First))) Tap(play_nodes::Panel(CasePanel::First) + "/Card/Close");
    }
    /// The store as it is once every item is found and the suspects are read.
    void Investigated(int stage) {
        for (int i = 0; i < 4; ++i) Set(Const::ItemKey(stage, i), 1);
        Set(Const::YougiWatchKey(stage), 1);
    }
    /// In `stage`, investigated: opens the deduction's hints and starts the
    /// video that unlocks the first one, up to the ad on screen.
    void StartHintVideo(int stage) {
        Investigated(stage);
        ASSERT_TRUE(Enter(stage));
        Tap(play_nodes::kSuiriButton);
        Tap(kSuiri + "Hint");
        Tap(kHint + "Slot1/Video");
        Tap(kDialog + "Yes");
        h.RunFrames(1);
        ASSERT_EQ(ads->Showing(), engine::ads::AdFormat::Rewarded);
    }
    bool Extended() { return Const::GetCaseRules(GameManager::StageNumber()).Extended(); }
    std::string SuspectButton(int no) {
        return kCulprit + "Card/" + (Extended() ? "View02" : "View01") + "/Suspect" + std::to_string(no);
    }

    /// Opens the question, picks `candidate` and goes on to the culprits.
    void PickCandidate(int candidate) {
        if (!Shown(play_nodes::Panel(CasePanel::Suiri))) Tap(play_nodes::kSuiriButton);
        Tap(kSuiri + "Edge" + std::to_string(candidate) + "/Kouho" + std::to_string(candidate));
        Tap(kSuiri + "Next");
    }
    /// Opens suspect `no`'s card and taps its choose (or take-back) button.
    void Decide(int no) {
        Tap(SuspectButton(no));
        Tap(kCulprit + "Detail/Card/Kettei");
    }
    /// Asks for the verdict: the culprit panel's next button, then yes.
    void Accuse() {
        Tap(kCulprit + "Card/Next");
        Tap(kDialog + "Yes");
    }
    void Answer(int candidate, const std::vector<int>& suspects) {
        PickCandidate(candidate);
        for (int s : suspects) Decide(s);
        Accuse();
    }
    /// The record's right answer.
    void AnswerRight() {
        const StageData& d = Manager()->stageData;
        std::vector<int> culprits{d.hannin};
        if (d.rules.TwoCulprits()) culprits.push_back(d.hannin2);
        Answer(d.suiri->answer, culprits);
    }
    /// A wrong answer: a wrong candidate with the right culprit.
    void AnswerWrong() {
        const StageData& d = Manager()->stageData;
        std::vector<int> culprits{d.hannin};
        if (d.rules.TwoCulprits()) culprits.push_back(d.hannin2);
        Answer(d.suiri->answer % 3 + 1, culprits);
    }

    /// Watches the rewarded video that a yes has just asked for, to its end.
    void WatchVideo() {
        h.RunFrames(1);
        ASSERT_EQ(ads->Showing(), engine::ads::AdFormat::Rewarded);
        h.RunFrames(40);  // the countdown (0.5 s of real time; the game clock is paused under the ad)
        ASSERT_TRUE(h.Tap("TestAdCanvas/FullScreen/Close"));
        h.RunFrames(1);  // the game runs again: the reward arrives
    }

    std::vector<std::string> OneShots() {
        std::vector<std::string> clips;
        for (const auto& e : audio->EventsOf(engine::HeadlessAudio::Kind::OneShot)) clips.push_back(e.clip);
        return clips;
    }
    std::string TextOf(const std::string& path) {
        engine::Object* o = h.Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
    engine::Color ColorOf(const std::string& path) {
        engine::Object* o = h.Find(path);
        if (!o) return {};
        if (auto* i = o->GetComponent<engine::Image>()) return i->color;
        if (auto* t = o->GetComponent<engine::Text>()) return t->color;
        return {};
    }
    bool BannerShown() { return ads->BannerOnScreen(engine::ads::AdFormat::Banner); }
    bool RectangleShown() { return ads->BannerOnScreen(engine::ads::AdFormat::Rectangle); }
};

}  // namespace test
