// The monkey: one long session of the real game under random events.
//
// Most events land on a control that is on screen and takes touches (the
// later a control is drawn, the likelier: it belongs to the panel on top),
// so that play goes deep into cases; the rest are taps anywhere, drags,
// pinches, the back key, the app sent to the background and back, the
// network lost and found, ads that fill or not, videos watched to their
// reward or closed early, text typed into the contact form, a rotated or
// resized screen, and waits. After each event the run checks:
// - the error log holds only lines the game writes on purpose;
// - every progress key is one the game writes, with a value it writes, and
//   nothing one-way went back;
// - the screen has a way forward: a control that takes touches or
//   something pending (a timer, routine, tween, request or ad);
// - no ad is leaked (more than one held per format).
// A crash or a sanitizer report ends the run with the trail printed.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameRig.h"
#include "ProgressRules.h"
#include "Stress.h"
#include "data/Const.h"
#include "data/GameManager.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UISystem.h"
#include "investigation/ClearView.h"
#include "investigation/GamePlayManager.h"

namespace stress {

namespace {

using engine::Vec2;
using engine::ads::AdFormat;

std::string PathOf(const engine::Object* o) {
    std::string path;
    for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
    return path;
}

std::string At(Vec2 p) { return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")"; }

// Text a player might type into the contact form.
const std::array<const char*, 8> kTexts = {
    "こんにちは", "事件の答えが分かりません。", "abc", "😀👍", "テスト\nテスト", "&?=%#",
    "ｶﾀｶﾅ　全角スペース", "長い文章長い文章長い文章長い文章長い文章長い文章長い文章長い文章長い文章長い文章",
};

class Monkey {
public:
    Monkey(const Options& o, Summary& s, Trail& trail) : o_(o), s_(s), trail_(trail), rng_(o.seed) { Launch({}); }

    void Run(int64_t& unit) {
        for (unit = 0; unit < o_.count; ++unit) {
            if (unit == o_.traceFrom) trail_.SetEcho(true);
            if (unit > 0 && unit % kSessionEvents == 0) trail_.Add(unit, Relaunch());
            trail_.Add(unit, Event() + " [" + rig_->h.engine.ActiveSceneName() + "]");
            Check(unit);
        }
        Report();
    }

private:
    // The player closes the game and comes back now and then; a session's
    // progress carries over, as on the device.
    static constexpr int64_t kSessionEvents = 15'000;

    void Launch(engine::MemoryStore::Values values) {
        if (rig_) {
            totals_.videos += rig_->ads->ShownCount(AdFormat::Rewarded);
            totals_.interstitials += rig_->ads->ShownCount(AdFormat::Interstitial);
            totals_.posts += rig_->web->Posted();
            totals_.seconds += E().Time();
        }
        rig_.reset();  // the old game is gone before the new one starts, as with a process
        auto s = std::make_unique<engine::MemoryStore>(std::move(values));
        store_ = s.get();
        rig_ = std::make_unique<GameRig>(std::move(s));
        rig_->web->seed = rng_();
        rig_->review->Settings().delaySeconds = 0.5f;
        rig_->Boot();
        online_ = true;
        lastTappable_ = 0;
        pausedEvents_ = 0;
        place_.clear();
    }
    /// A new session on the same progress; now and then the player has got
    /// further meanwhile (on another device, say), so that late cases and
    /// the all-clear are reached as well.
    std::string Relaunch() {
        engine::MemoryStore::Values values = store_->AllValues();
        std::string what = "relaunch";
        if (Chance(rng_, 0.3)) {
            const int upTo = Pick(rng_, FirstOpen(), 40);
            for (int st = 1; st <= upTo; ++st) values[Const::ClearKey(st)] = st;
            values[std::string(Const::TUTORIAL_PLAY)] = 1;
            if (upTo == 40) values[std::string(Const::ALL_CLEAR)] = 1;
            what += " with cases up to " + std::to_string(upTo) + " cleared";
        }
        Launch(std::move(values));
        return what;
    }

    engine::MemoryStore* store_ = nullptr;
    engine::HeadlessPlatform& P() { return rig_->h.platform; }
    engine::Engine& E() { return rig_->h.engine; }
    const engine::Engine& E() const { return rig_->h.engine; }
    Vec2 Screen() { return P().ScreenSize(); }
    Vec2 RandomPoint() { return {static_cast<float>(Uniform(rng_, 0, Screen().x)), static_cast<float>(Uniform(rng_, 0, Screen().y))}; }
    void Settle() { rig_->Wait(Uniform(rng_, 0.02, 1.2)); }

    // ---- events ----
    std::string Event() {
        if (auto format = rig_->ads->Showing()) return AdEvent(*format);
        if (P().TextInputActive() && Chance(rng_, 0.35)) return TypeEvent();
        // The game covers every scene while the network is gone; a player
        // gets it back soon enough for play to go on.
        if (!online_ && Chance(rng_, 0.15)) return NetworkEvent();
        const int roll = Pick(rng_, 1, 100);
        if (roll <= 62) return TapControl();
        if (roll <= 68) return TapAnywhere();
        if (roll <= 75) return Drag();
        if (roll <= 78) return Pinch();
        if (roll <= 82) return Back();
        if (roll <= 90) return WaitEvent();
        if (roll <= 92) return PauseEvent();
        if (roll <= 94) return NetworkEvent();
        if (roll <= 98) return AdBehaviourEvent();
        if (roll <= 99) return ReviewEvent();
        return ScreenEvent();
    }

    std::string TapControl() {
        const auto targets = E().UI().TapTargets();
        if (targets.empty()) return TapAnywhere();
        // A new scene or case: everything on it is new again.
        const std::string place = E().ActiveSceneName() + std::to_string(GameManager::StageNumber());
        if (place != place_) tapped_.clear(), place_ = place;
        std::vector<std::string> paths;
        for (const auto& t : targets) paths.push_back(PathOf(E().Resolve(t.id)));
        size_t i = 0;
        const int roll = Pick(rng_, 1, 10);
        std::vector<size_t> forward = Forward(paths);
        if (roll <= 3 && !forward.empty()) {
            // A move that takes the case on, as a player who reads it would make.
            i = forward[Pick(rng_, 0, static_cast<int>(forward.size()) - 1)];
        } else if (roll <= 6) {
            // What has been tapped least here: explores the panels and the picture.
            int least = INT32_MAX;
            std::vector<size_t> ties;
            for (size_t k = 0; k < targets.size(); ++k) {
                int n = tapped_[paths[k]];
                if (n < least) least = n, ties.clear();
                if (n == least) ties.push_back(k);
            }
            i = ties[Pick(rng_, 0, static_cast<int>(ties.size()) - 1)];
        } else if (roll <= 7) {
            // One of the last few drawn: the panel on top (ads aside).
            std::vector<size_t> top;
            for (size_t k = targets.size(); k-- > 0 && top.size() < 6;)
                if (paths[k].rfind("TestAdCanvas", 0) != 0) top.push_back(k);
            i = top.empty() ? targets.size() - 1 : top[Pick(rng_, 0, static_cast<int>(top.size()) - 1)];
        } else {
            i = Pick(rng_, 0, static_cast<int>(targets.size()) - 1);
        }
        const auto& t = targets[i];
        ++tapped_[paths[i]];
        std::string what = "tap " + paths[i] + " " + At(t.point);
        P().FingerDown(0, t.point);
        P().FingerUp(0, t.point);
        rig_->Frame();
        Settle();
        return what;
    }
    /// The targets that take the case on: evidence not yet found, the
    /// suspect list, the deduction and its right answers, the buttons that
    /// go on to the next page or case.
    std::vector<size_t> Forward(const std::vector<std::string>& paths) {
        std::vector<size_t> out;
        const int stage = GameManager::StageNumber();
        StageData d = Const::GetStageInfo(stage);
        const std::string answer = d.suiri ? "Kouho" + std::to_string(d.suiri->answer) : "-";
        const std::string culprit = "Suspect" + std::to_string(d.hannin), culprit2 = "Suspect" + std::to_string(d.hannin2);
        for (size_t k = 0; k < paths.size(); ++k) {
            const std::string& p = paths[k];
            const std::string name = p.substr(p.rfind('/') + 1);
            bool item = p.find("/TapAreas/") != std::string::npos && name.rfind("Item", 0) == 0 &&
                        store_->GetInt(Const::ItemKey(stage, std::atoi(name.c_str() + 4))) != 1;
            if (item || name == answer || name == culprit || name == culprit2 || name == "Kettei" || name == "Next" ||
                name == "Yes" || name == "Begin" || name == "Start" || name == "Yougisha" || name == "Suiri" ||
                name == "NextStage" || name == "StageSelect" || name == "Answer" ||
                (name == "Close" && p.find("/Card/") != std::string::npos) || name == "Stage" + Const::TwoDigits(FirstOpen()))
                out.push_back(k);
        }
        return out;
    }

    int FirstOpen() const {
        for (int st = 1; st <= 40; ++st)
            if (store_->GetInt(Const::ClearKey(st)) != st) return st;
        return 1 + static_cast<int>(E().FrameCount() % 40);
    }

    std::string TapAnywhere() {
        Vec2 p = RandomPoint();
        P().FingerDown(0, p);
        if (Chance(rng_, 0.3)) rig_->Frame();  // a press held over a frame
        P().FingerUp(0, p);
        rig_->Frame();
        Settle();
        return "tap " + At(p);
    }
    std::string Drag() {
        Vec2 a = RandomPoint(), b = RandomPoint();
        const int steps = Pick(rng_, 2, 10);
        P().FingerDown(0, a);
        rig_->Frame();
        for (int k = 1; k <= steps; ++k) {
            P().FingerMove(0, a + (b - a) * (static_cast<float>(k) / steps));
            rig_->Frame();
        }
        P().FingerUp(0, b);
        rig_->Frame();
        Settle();
        return "drag " + At(a) + "->" + At(b) + " in " + std::to_string(steps);
    }
    std::string Pinch() {
        Vec2 c = RandomPoint();
        const float from = static_cast<float>(Uniform(rng_, 20, 300)), to = static_cast<float>(Uniform(rng_, 20, 300));
        const int steps = Pick(rng_, 3, 12);
        auto at = [&](int finger, float r) { return c + Vec2{finger ? r : -r, 0}; };
        P().FingerDown(0, at(0, from));
        P().FingerDown(1, at(1, from));
        rig_->Frame();
        for (int k = 1; k <= steps; ++k) {
            float r = from + (to - from) * k / steps;
            P().FingerMove(0, at(0, r));
            P().FingerMove(1, at(1, r));
            rig_->Frame();
        }
        // Fingers lift one after the other, sometimes a frame apart.
        P().FingerUp(1, at(1, to));
        if (Chance(rng_, 0.5)) rig_->Frame();
        P().FingerUp(0, at(0, to));
        rig_->Frame();
        Settle();
        return "pinch " + At(c) + " " + std::to_string(static_cast<int>(from)) + "->" + std::to_string(static_cast<int>(to));
    }
    std::string Back() {
        P().PressBack();
        rig_->Frame();
        Settle();
        return "back";
    }
    std::string WaitEvent() {
        double sec = Chance(rng_, 0.8) ? Uniform(rng_, 0.1, 3) : Uniform(rng_, 3, 15);
        rig_->Wait(sec);
        return "wait " + std::to_string(sec).substr(0, 4) + " s";
    }
    std::string PauseEvent() {
        P().SendAppPause(true);
        rig_->Frame();
        double sec = Uniform(rng_, 0, 5);
        rig_->Wait(sec);
        P().SendAppPause(false);
        rig_->Frame();
        Settle();
        return "background " + std::to_string(sec).substr(0, 4) + " s, foreground";
    }
    std::string NetworkEvent() {
        online_ = !online_;
        P().SetInternetReachable(online_);
        rig_->Frame();
        return online_ ? "network back" : "network lost";
    }
    std::string AdBehaviourEvent() {
        static constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen};
        AdFormat f = kFormats[Pick(rng_, 0, 3)];
        auto& b = rig_->ads->Behaviour(f);
        const int roll = Pick(rng_, 1, 10);
        std::string what;
        if (roll <= 5) b = {}, what = "fill";
        else if (roll <= 7) b = {}, b.fill = false, what = "no fill";
        else if (roll <= 9) b = {}, b.loadError = "Network error", what = "load error";
        else b = {}, b.failToOpen = true, what = "fails to open";
        rig_->Frame();
        return "ads " + std::to_string(static_cast<int>(f)) + ": " + what;
    }
    std::string AdEvent(AdFormat format) {
        const int roll = Pick(rng_, 1, 10);
        if (roll <= 4) {
            // Watched a while: long enough for a video's reward, or not.
            int frames = Pick(rng_, 10, 420);
            for (int k = 0; k < frames; ++k) rig_->Frame();
            return "ad " + std::to_string(static_cast<int>(format)) + " watched " + std::to_string(frames) + " frames";
        }
        if (roll <= 9) {
            bool closed = rig_->ads->CloseShownAd();
            rig_->Frame();
            return closed ? "ad closed" : "ad close (not yet there)";
        }
        rig_->ads->ClickShownAd();
        rig_->Frame();
        return "ad clicked";
    }
    std::string TypeEvent() {
        const int roll = Pick(rng_, 1, 10);
        std::string what;
        if (roll <= 5) {
            const char* t = kTexts[Pick(rng_, 0, kTexts.size() - 1)];
            P().TypeText(t);
            what = std::string("type ") + t;
        } else if (roll <= 7) {
            P().Compose("へんかん");
            what = "compose";
        } else {
            static constexpr engine::EditKey kKeys[] = {engine::EditKey::Backspace, engine::EditKey::Delete,
                                                        engine::EditKey::Left, engine::EditKey::Enter};
            int k = Pick(rng_, 0, 3);
            P().PressKey(static_cast<int>(kKeys[k]));
            what = "key " + std::to_string(k);
        }
        rig_->Frame();
        return what;
    }
    std::string ReviewEvent() {
        // The store's review card, when one is up, is tapped like any control;
        // here the store's answer changes.
        auto& r = rig_->review->Settings();
        r.requestError = Chance(rng_, 0.7) ? engine::review::ReviewErrorCode::NoError
                                           : static_cast<engine::review::ReviewErrorCode>(-Pick(rng_, 1, 3));
        r.dismissed = Chance(rng_, 0.3);
        rig_->Frame();
        return "review store answers " + std::to_string(static_cast<int>(r.requestError));
    }
    std::string ScreenEvent() {
        static constexpr Vec2 kScreens[] = {{720, 1280}, {1080, 2400}, {768, 1024}, {1280, 720}};
        Vec2 size = kScreens[Pick(rng_, 0, 3)];
        P().SetScreenSize(size);
        rig_->Frame();
        Settle();
        return "screen " + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    }

    // ---- checks ----
    void Check(int64_t unit) {
        const int64_t faults = s_.Faults();
        CheckNow(unit);
        // For whoever looks into it: the screen at the fault, when asked for.
        if (s_.Faults() > faults)
            if (const char* dir = std::getenv("ZV_STRESS_SHOTS"))
                P().Screenshot(std::string(dir) + "/monkey-" + std::to_string(o_.seed) + "-" + std::to_string(unit) + ".png");
    }
    void CheckNow(int64_t unit) {
        for (const std::string& e : rig_->TakeUnexpectedErrors()) s_.Fault(unit, "unexpected error line: " + e, trail_);
        Values now(store_->AllValues().begin(), store_->AllValues().end());
        for (const std::string& p : CheckProgress(now, &before_)) s_.Fault(unit, "progress: " + p, trail_);
        before_ = std::move(now);
        const bool nothingToTap = E().UI().TapTargets().empty();
        if (!rig_->ads->Showing() && nothingToTap && rig_->Idle())
            s_.Fault(unit, "no way forward: no control takes touches and nothing is pending", trail_);
        // Something may poll forever on a screen with nothing to tap: a minute
        // of that is stuck too (offline, the game's cover is the expected wait).
        if (!nothingToTap || !online_ || rig_->ads->Showing()) lastTappable_ = E().Time();
        else if (E().Time() - lastTappable_ > 60) {
            s_.Fault(unit, "no way forward: nothing to tap for a minute", trail_);
            lastTappable_ = E().Time();
        }
        // An ad just loaded is counted before the game's handler (posted to
        // the main thread) has made the old one make way: only an excess
        // that stays is a leak.
        for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
            int& streak = leakStreak_[static_cast<int>(f)];
            streak = rig_->ads->LiveAdCount(f) > 1 ? streak + 1 : 0;
            if (streak == 3)
                s_.Fault(unit, "ads leaked: " + std::to_string(rig_->ads->LiveAdCount(f)) + " of format " +
                                   std::to_string(static_cast<int>(f)) + " held", trail_);
        }
        // One game manager (kept across scenes) and one controller per case.
        if (E().FindObjectsOfType<GameManager>().size() > 1) s_.Fault(unit, "two game managers alive", trail_);
        if (E().FindObjectsOfType<GamePlayManager>().size() > 1) s_.Fault(unit, "two case controllers alive", trail_);
        // The clock stops only while a full-screen ad is up.
        pausedEvents_ = E().ClockPaused() && !rig_->ads->Showing() ? pausedEvents_ + 1 : 0;
        if (pausedEvents_ == 3) s_.Fault(unit, "the game clock stays paused with no ad on screen", trail_);
        scenes_.insert(E().ActiveSceneName());
        if (E().ActiveSceneName() == "GamePlayScene") stagesEntered_.insert(GameManager::StageNumber());
        if (auto* c = E().FindObjectOfType<ClearView>(); c && c->GetObject().ActiveInHierarchy()) closedSeen_.insert(GameManager::StageNumber());
    }

    void Report() {
        int clears = 0;
        for (int st = 1; st <= 40; ++st) clears += store_->GetInt(Const::ClearKey(st)) == st;
        s_.Set("scenes", static_cast<int64_t>(scenes_.size()));
        s_.Set("stages_entered", static_cast<int64_t>(stagesEntered_.size()));
        s_.Set("cases_closed", static_cast<int64_t>(closedSeen_.size()));
        s_.Set("clears", clears);
        s_.Set("sessions", o_.count / kSessionEvents + 1);
        s_.Set("videos", totals_.videos + rig_->ads->ShownCount(AdFormat::Rewarded));
        s_.Set("interstitials", totals_.interstitials + rig_->ads->ShownCount(AdFormat::Interstitial));
        s_.Set("posts", totals_.posts + rig_->web->Posted());
        s_.Set("game_hours", static_cast<int64_t>((totals_.seconds + E().Time()) / 3600));
    }

    const Options& o_;
    Summary& s_;
    Trail& trail_;
    Rng rng_;
    std::unique_ptr<GameRig> rig_;
    struct {
        int64_t videos = 0, interstitials = 0, posts = 0;
        double seconds = 0;
    } totals_;  // of the sessions before this one
    Values before_;
    bool online_ = true;
    double lastTappable_ = 0;
    int pausedEvents_ = 0;  // events in a row with the clock paused and no ad up  // game time (s) when something could last be tapped
    int leakStreak_[engine::ads::kAdFormatCount] = {};
    std::set<std::string> scenes_;
    std::string place_;                  // scene and stage of the tap counts
    std::map<std::string, int> tapped_;  // taps per control path there
    std::set<int> stagesEntered_, closedSeen_;
};

}  // namespace

Summary RunMonkey(const Options& o) { return RunWatched<Monkey>(o); }

}  // namespace stress
