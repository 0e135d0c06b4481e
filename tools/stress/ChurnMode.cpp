// Churn: scenes loaded and unloaded in quick succession while work is in
// flight: delayed calls, routines, tweens and the cover's fades, a contact
// post waiting for its answer, ad loads and review answers on their way
// back from the SDK's threads.
//
// One cycle is a burst of one to five scene loads, each after zero to forty
// frames in which the scene is tapped (panels opened, the contact form
// sent), then a return to the title, where the run waits until nothing is
// in flight and measures: live objects, pending delayed calls, tweens and
// heap bytes. Faults: a use after free or any other sanitizer report (the
// run dies with its trail), an error line the game does not write on
// purpose, live objects or pending work above what the first measured
// cycles held, heap bytes that grow from the first measured cycles to the
// last.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header does not come with g++).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "GameRig.h"
#include "Stress.h"
#include "data/GameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/UISystem.h"

namespace stress {

namespace {

size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

const std::array<const char*, 5> kScenes = {"SplashScene", "LoadingScene", "TitleScene", "StageSelectScene",
                                            "GamePlayScene"};

const std::array<const char*, 2> kContactTexts = {"続編を楽しみにしています。", "hello"};

struct Measure {
    size_t objects = 0, calls = 0, tweens = 0, heap = 0;
};

size_t Median(std::vector<size_t> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

class Churn {
public:
    Churn(const Options& o, Summary& s, Trail& trail) : o_(o), s_(s), trail_(trail), rig_() {
        rig_.web->seed = o.seed;
        rig_.web->maxFrames = 600;  // a slow server: posts outlive their scene
        rig_.review->Settings().delaySeconds = 0.3f;
        rig_.Boot();
    }

    void Run(int64_t& unit) {
        // First every scene, every case and a contact post of each kind once,
        // so that the caches of pictures, texts and sounds (and the first
        // post's own set-up) hold what they will ever hold before the heap is
        // first measured.
        for (int stage = 1; stage <= 40; ++stage) Load("GamePlayScene", stage, 20);
        for (const char* scene : kScenes) Load(scene, 0, 20);
        Rng warm(UnitSeed(o_.seed, -1));
        for (const char* text : kContactTexts) {
            Load("TitleScene", 0, 20);
            SendContact(warm, text);
            Baseline();
        }
        Baseline();

        std::vector<Measure> measures;
        measures.reserve(static_cast<size_t>(o_.count));  // the record itself must not grow the heap
        for (unit = o_.from; unit < o_.from + o_.count; ++unit) {
            if (unit == o_.traceFrom) trail_.SetEcho(true);
            Rng rng(UnitSeed(o_.seed, unit));
            Cycle(rng, unit);
            measures.push_back(Baseline());
            Check(unit, measures);
        }
        Report(measures);
    }

private:
    engine::Engine& E() { return rig_.h.engine; }

    void Load(const std::string& scene, int stage, int frames) {
        if (stage) GameManager::StageNumber(stage);
        E().LoadScene(scene);
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Frame() {
        rig_.Frame();
        // A full-screen ad covers the scene; close it whenever it can be.
        if (rig_.ads->Showing()) rig_.ads->CloseShownAd();
    }

    void Cycle(Rng& rng, int64_t unit) {
        const int loads = Pick(rng, 1, 5);
        for (int k = 0; k < loads; ++k) {
            const std::string scene = kScenes[Pick(rng, 0, kScenes.size() - 1)];
            const int stage = Pick(rng, 1, 40);
            const int frames = Chance(rng, 0.3) ? 0 : Pick(rng, 1, 40);
            std::string what = "load " + scene + (scene == "GamePlayScene" ? " stage " + std::to_string(stage) : "") +
                               ", " + std::to_string(frames) + " frames";
            if (scene == "GamePlayScene") GameManager::StageNumber(stage);
            E().LoadScene(scene);
            for (int f = 0; f < frames; ++f) {
                Frame();
                if (Chance(rng, 0.15)) what += ", " + TapSomething(rng);
            }
            if (scene == "TitleScene" && frames > 2 && Chance(rng, 0.5))
                what += ", " + SendContact(rng, kContactTexts[Chance(rng, 0.5) ? 0 : 1]);
            trail_.Add(unit, what);
        }
    }

    std::string TapSomething(Rng& rng) {
        auto targets = E().UI().TapTargets();
        if (targets.empty()) return "nothing to tap";
        const auto& t = targets[Pick(rng, 0, static_cast<int>(targets.size()) - 1)];
        std::string name = E().Resolve(t.id) ? E().Resolve(t.id)->Name() : "?";
        rig_.h.platform.FingerDown(0, t.point);
        rig_.h.platform.FingerUp(0, t.point);
        Frame();
        return "tap " + name;
    }

    // The contact form sent, its answer still on the way when the scene goes.
    std::string SendContact(Rng& rng, const char* text) {
        if (!rig_.h.Tap("TitleCanvas/Contact")) return "no contact button";
        rig_.h.Tap("TitleCanvas/ContactView/Card/Input");
        rig_.h.platform.TypeText(text);
        Frame();
        rig_.h.Tap("TitleCanvas/ContactView/Card/Send");
        for (int f = Pick(rng, 0, 5); f > 0; --f) Frame();
        return "contact sent";
    }

    Measure Baseline() {
        // A scene change the game had begun (a cover fading in before its
        // load) may still take the game elsewhere after the title is loaded:
        // the title is measured once it has stayed up.
        for (int tries = 0; tries < 5; ++tries) {
            E().LoadScene("TitleScene");
            rig_.RunUntil([&] { return E().ActiveSceneName() == "TitleScene"; }, 10);
            // Until every fade, request and answer has ended.
            rig_.RunUntil([&] { return rig_.web->Pending() == 0 && !rig_.ads->Showing(); }, 30);
            rig_.Wait(3);
            if (E().ActiveSceneName() == "TitleScene") break;
        }
        for (const std::string& e : rig_.TakeUnexpectedErrors()) unexpected_.push_back(e);
        rig_.TakeErrors();
        return {E().ObjectCount(), E().PendingCalls(), E().GetTweens().Count(), HeapBytes()};
    }

    void Check(int64_t unit, const std::vector<Measure>& m) {
        for (const std::string& e : unexpected_) s_.Fault(unit, "unexpected error line: " + e, trail_);
        unexpected_.clear();
        const Measure& now = m.back();
        if (m.size() == 1) {
            first_ = now;
            return;
        }
        auto grew = [&](const char* what, size_t then, size_t n) {
            if (n > then)
                s_.Fault(unit, std::string(what) + " grew from " + std::to_string(then) + " to " + std::to_string(n) +
                                   " at the title (scene now " + E().ActiveSceneName() + ")",
                         trail_);
        };
        grew("live objects", first_.objects, now.objects);
        grew("pending delayed calls", first_.calls, now.calls);
        grew("tweens", first_.tweens, now.tweens);
        first_.objects = std::max(first_.objects, now.objects);  // one report per growth
        first_.calls = std::max(first_.calls, now.calls);
        first_.tweens = std::max(first_.tweens, now.tweens);
    }

    void Report(const std::vector<Measure>& m) {
        if (m.empty()) return;
        // Heap: the median of the first tenth of the cycles against the last
        // tenth. Allocators keep some slack, so a little drift is allowed;
        // a leak of even a few hundred bytes a cycle shows over a long run.
        const size_t window = std::max<size_t>(1, m.size() / 10);
        std::vector<size_t> early, late;
        for (size_t i = 0; i < window; ++i) early.push_back(m[i].heap), late.push_back(m[m.size() - 1 - i].heap);
        const size_t a = Median(early), b = Median(late);
        const size_t allowed = 256 * 1024 + a / 50;
        if (m.size() >= 20 && b > a + allowed)
            s_.Fault(o_.from + static_cast<int64_t>(m.size()) - 1,
                     "heap grew from " + std::to_string(a) + " to " + std::to_string(b) + " bytes", trail_);
        s_.Set("objects", static_cast<int64_t>(m.back().objects));
        s_.Set("heap_kb_first", static_cast<int64_t>(a / 1024));
        s_.Set("heap_kb_last", static_cast<int64_t>(b / 1024));
        s_.Set("posts", rig_.web->Posted());
        s_.Set("frames", static_cast<int64_t>(E().FrameCount()));
    }

    const Options& o_;
    Summary& s_;
    Trail& trail_;
    GameRig rig_;
    Measure first_;
    std::vector<std::string> unexpected_;
};

}  // namespace

Summary RunChurn(const Options& o) { return RunWatched<Churn>(o); }

}  // namespace stress
