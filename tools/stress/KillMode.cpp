// The kill mode: the real game binary plays itself (--autoplay) on SDL's
// offscreen driver and is killed with SIGKILL at random moments, then
// started again on the same data folder. After every kill the store must
// pass its integrity check, hold only what the game writes, have lost no
// clear whose case-closed panel was shown, and the game must start again.
//
// Workers run side by side, each with its own child and data folder; unit
// (kill) i is run by worker i % workers and draws from UnitSeed(seed, i)
// alone. A replay runs that one kill on a fresh folder: what the folder held
// before depends on the kills before it and on real time.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "KillChild.h"
#include "KillStore.h"
#include "ProgressRules.h"
#include "Stress.h"

namespace stress {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How fast the game runs and how long a kill may wait. A sanitizer build's
// game is several times slower, so it gets more time for the same play.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlow = 1.5;
#else
constexpr double kSlow = 1;
#endif
constexpr const char* kSpeed = "16";              // game seconds per real second
constexpr double kStartSeconds = 30 * kSlow;      // to "autoplay: started", or the game did not start
constexpr double kRunSeconds = 4.5 * kSlow;        // the window of a uniformly random kill
constexpr double kClearWaitSeconds = 40 * kSlow;  // to the case-closed line a kill waits for
constexpr double kHuntSeconds = 1.5 * kSlow;       // a hunt for a kill inside a write

// When a kill comes.
enum class Plan {
    Uniform,     // at a random moment of the run
    Early,       // within the start-up (the store is opened and its first writes made)
    AfterClear,  // just after a case-closed line (the clear's writes)
    InWrite,     // while the game's main thread is inside a write or sync of a file
};

const char* PlanName(Plan p) {
    switch (p) {
        case Plan::Uniform: return "uniform";
        case Plan::Early: return "early";
        case Plan::AfterClear: return "after-clear";
        case Plan::InWrite: return "in-write";
    }
    return "?";
}

struct KillPlan {
    Plan when = Plan::Uniform;
    double at = 0;         // seconds from the start (AfterClear: from the awaited line)
    int clearsToWait = 1;  // AfterClear: the case-closed line of this run to kill after
};

KillPlan DrawPlan(Rng& rng) {
    KillPlan p;
    const double roll = Uniform(rng, 0, 1);
    p.when = roll < 0.15 ? Plan::Early : roll < 0.40 ? Plan::AfterClear : roll < 0.55 ? Plan::InWrite : Plan::Uniform;
    switch (p.when) {
        case Plan::Early: p.at = Uniform(rng, 0.0, 0.8 * kSlow); break;
        case Plan::InWrite: p.at = Uniform(rng, 0.3, kRunSeconds); break;
        case Plan::Uniform: p.at = Uniform(rng, 0.05, kRunSeconds); break;
        case Plan::AfterClear: p.at = Uniform(rng, 0.0, 0.03); break;
    }
    p.clearsToWait = Chance(rng, 0.8) ? 1 : 2;
    return p;
}

struct Counters {
    std::atomic<int64_t> kills{0}, starts{0}, clears{0}, midWrite{0}, afterClear{0}, noStore{0};
};

/// One worker: a data folder, the clears it has seen and the store as the last check read it.
class KillWorker {
public:
    KillWorker(const Options& o, const std::string& game, const fs::path& dir, Summary& s, std::mutex& faultLock,
               Counters& counters)
        : o_(o), game_(game), data_(dir / "data"), scratch_(dir / "scratch"), s_(s), faultLock_(faultLock),
          n_(counters) {
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(data_, ec);
    }

    void RunUnit(int64_t unit) {
        trail_.SetEcho(o_.traceFrom >= 0 && unit >= o_.traceFrom);
        Rng rng(UnitSeed(o_.seed, unit));
        const uint64_t pilotSeed = rng() >> 1;
        const KillPlan plan = DrawPlan(rng);
        trail_.Add(unit, std::string("start: plan ") + PlanName(plan.when) + " at " + std::to_string(plan.at) +
                             " s, pilot seed " + std::to_string(pilotSeed));

        KillChild child;
        const std::vector<std::string> argv{game_,     "--data",  data_.string(), "--autoplay",
                                            std::to_string(pilotSeed), "--speed", kSpeed, "--hidden",
                                            "--size",  "360x640", "--software-renderer"};
        if (!child.Start(argv)) return Fault(unit, "could not start the game: " + child.Error(), child);
        ++n_.starts;

        bool started = false, ended = false, stuck = false;
        int clearsThisRun = 0;
        std::optional<double> clearAt;  // when the awaited case-closed line came
        bool inWrite = false;
        std::vector<std::string> lines;
        for (;;) {
            const double t = child.Seconds();
            bool killNow = false;
            if (plan.when == Plan::Uniform || plan.when == Plan::Early) killNow = t >= plan.at;
            if (plan.when == Plan::AfterClear) killNow = (clearAt && t >= *clearAt + plan.at) || t >= kClearWaitSeconds;
            if (plan.when == Plan::InWrite && t >= plan.at) {
                inWrite = child.InWrite();
                killNow = inWrite || t >= plan.at + kHuntSeconds;
            }
            if (!started && t >= kStartSeconds) {
                Fault(unit, "the game did not start within " + std::to_string(kStartSeconds) + " s", child);
                killNow = true;
            }
            if (killNow || stuck) break;
            // A hunt for a write looks as often as it can; the others wait for lines.
            const int waitMs = plan.when == Plan::InWrite && t >= plan.at ? 0 : 5;
            if (!child.Read(waitMs, lines) && child.Ended()) {
                ended = true;
                break;
            }
            for (const std::string& line : lines) {
                if (line == "autoplay: started") {
                    started = true;
                } else if (line.rfind("autoplay: case-closed ", 0) == 0) {
                    const int stage = std::atoi(line.c_str() + 22);
                    closed_.insert(stage);
                    ++n_.clears;
                    trail_.Add(unit, "case-closed " + std::to_string(stage) + " at " + std::to_string(t) + " s");
                    if (++clearsThisRun == plan.clearsToWait && !clearAt) clearAt = child.Seconds();
                } else if (line.rfind("autoplay: stuck", 0) == 0 && !stuck) {
                    // Once per run: it would go on repeating itself until the kill.
                    Fault(unit, "the game's autoplay got stuck: " + line, child);
                    stuck = true;
                }
            }
            lines.clear();
        }
        if (ended) {
            Fault(unit, "the game ended by itself (" + child.Status() + ")", child);
        } else {
            const double t = child.Seconds();
            if (inWrite || (plan.when != Plan::InWrite && child.InWrite())) ++n_.midWrite;
            if (plan.when == Plan::AfterClear && clearAt) ++n_.afterClear;
            child.Kill(lines);
            ++n_.kills;
            trail_.Add(unit, "killed at " + std::to_string(t) + " s" + (inWrite ? " inside a write" : "") + " (" +
                                 std::to_string(clearsThisRun) + " clears this run)");
        }
        CheckStore(unit, child);
    }

private:
    void CheckStore(int64_t unit, const KillChild& child) {
        StoreLook look = LookAtStore(data_, scratch_);
        if (!look.damage.empty()) return Fault(unit, "the store is damaged: " + look.damage, child);
        if (!look.exists) {
            ++n_.noStore;
            if (!closed_.empty()) Fault(unit, "progress.db is gone after a clear", child);
            return;
        }
        std::vector<std::string> problems = CheckProgress(look.values, before_ ? &*before_ : nullptr);
        for (int stage : closed_) {
            char key[32];
            std::snprintf(key, sizeof key, "STAGE_CLEAR_KEY_%02d", stage);
            auto it = look.values.find(key);
            if (it == look.values.end() || it->second != stage)
                problems.push_back(std::string("clear lost: ") + key + " holds " +
                                   (it == look.values.end() ? std::string("nothing") : std::to_string(it->second)) +
                                   " after its case-closed panel was shown");
        }
        std::string held;
        for (const auto& [k, v] : look.values)
            if (v != 0) held += " " + k + "=" + std::to_string(v);
        if (!problems.empty()) {
            std::string what;
            for (const auto& p : problems) what += p + "; ";
            Fault(unit, what + "the store held:" + held, child);
        }
        before_ = std::move(look.values);
    }

    void Fault(int64_t unit, const std::string& what, const KillChild& child) {
        Trail report = trail_;
        for (const std::string& line : child.LastLines()) report.Add(unit, "game: " + line);
        std::lock_guard<std::mutex> lock(faultLock_);
        s_.Fault(unit, what + " (data folder " + data_.string() + ")", report);
    }

    const Options& o_;
    std::string game_;
    fs::path data_, scratch_;
    Summary& s_;
    std::mutex& faultLock_;
    Counters& n_;
    Trail trail_{30};
    std::set<int> closed_;          // stages whose case-closed line was seen
    std::optional<Values> before_;  // the store at the last check
};

std::string GameBeside() {
    std::error_code ec;
    fs::path self = fs::canonical("/proc/self/exe", ec);
    return (self.parent_path() / "zelvantis").string();
}

}  // namespace

Summary RunKill(const Options& o) {
    Summary s(o);
    const auto t0 = Clock::now();
    const std::string game = o.game.empty() ? GameBeside() : o.game;
    if (::access(game.c_str(), X_OK) != 0) {
        Trail none;
        s.Fault(o.from, "no game binary at " + game, none);
        return s;
    }
    fs::path work;
    const bool ownWork = o.workDir.empty();
    if (ownWork) {
        std::string tmpl = (fs::temp_directory_path() / "zelvantis-kill-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) {
            Trail none;
            s.Fault(o.from, "could not make a work folder", none);
            return s;
        }
        work = tmpl;
    } else {
        work = o.workDir;
    }

    const int workers = static_cast<int>(std::clamp<int64_t>(o.workers, 1, std::max<int64_t>(1, o.count)));
    std::mutex faultLock;
    Counters n;
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            KillWorker worker(o, game, work / ("w" + std::to_string(w)), s, faultLock, n);
            for (int64_t u = o.from + w; u < o.from + o.count; u += workers) worker.RunUnit(u);
        });
    for (auto& t : threads) t.join();

    s.Set("workers", workers);
    s.Set("kills", n.kills.load());
    s.Set("starts", n.starts.load());
    s.Set("clears_seen", n.clears.load());
    s.Set("kills_after_clear", n.afterClear.load());
    s.Set("kills_mid_write", n.midWrite.load());
    s.Set("runs_before_store", n.noStore.load());
    s.Set("elapsed_s", static_cast<int64_t>(std::chrono::duration<double>(Clock::now() - t0).count() + 0.5));
    if (ownWork && s.Faults() == 0) {
        std::error_code ec;
        fs::remove_all(work, ec);
    } else {
        s.Set("work_dir", work.string());
    }
    return s;
}

}  // namespace stress
