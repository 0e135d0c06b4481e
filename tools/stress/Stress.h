#pragma once
// What every stress mode shares: its options, the seeded random source, the
// trail of recent events, fault reports and the summary line.
//
// A mode runs `count` units (monkey: events; kill: kills; corrupt: damaged
// files; churn: cycles) from one seed. Unit i of the unit-seeded modes
// (kill, corrupt, churn) draws from UnitSeed(seed, i) alone, so a replay of
// kill or corrupt runs that unit by itself; the monkey's events and the
// churn's cycles build on one game, so their replay runs again from the
// first unit and prints the tail in full.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace stress {

struct Options {
    std::string mode;          // monkey, kill, corrupt, churn
    int64_t count = 0;         // units to run
    uint64_t seed = 1;
    int workers = 1;           // kill: games run side by side
    int64_t from = 0;          // first unit (a replay of one unit sets it)
    int64_t traceFrom = -1;    // print every event from this unit on (-1: none)
    std::string game;          // kill: the game binary (default: the zelvantis beside this tool)
    std::string workDir;       // kill, corrupt: where data folders go (default: a fresh temporary folder)
};

/// The seed of unit `unit` of a run seeded with `seed` (splitmix64).
uint64_t UnitSeed(uint64_t seed, int64_t unit);

using Rng = std::mt19937_64;

/// Draws on a random source, for the modes' choices.
int Pick(Rng& rng, int lo, int hi);            // lo..hi inclusive
double Uniform(Rng& rng, double lo, double hi);
bool Chance(Rng& rng, double p);

/// The last events of a run, for the fault report; optionally echoes every
/// event as it is added (a replay's tail).
class Trail {
public:
    explicit Trail(size_t keep = 40) : keep_(keep) {}
    void Add(int64_t unit, std::string what);
    void SetEcho(bool on) { echo_ = on; }
    /// The kept events, oldest first, one per line.
    std::string Text() const;

private:
    size_t keep_;
    bool echo_ = false;
    std::vector<std::string> ring_;
    size_t next_ = 0;
};

/// A run's outcome: its counters and the "key=value" fields of its line.
class Summary {
public:
    explicit Summary(const Options& o) : options_(o) {}
    /// Records a fault: prints it with the seed, the last events and the
    /// command that replays it, to standard error, at once.
    void Fault(int64_t unit, const std::string& what, const Trail& trail);
    int64_t Faults() const { return faults_; }
    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, int64_t value) { Set(key, std::to_string(value)); }
    /// "MODE count=N faults=N seed=S key=value ...".
    std::string Line(int64_t countDone) const;

private:
    const Options& options_;
    int64_t faults_ = 0;
    std::vector<std::pair<std::string, std::string>> fields_;
};

/// The command that reruns unit `unit` of this run with every event printed.
std::string ReplayCommand(const Options& o, int64_t unit);

/// Makes a crash (a signal or a sanitizer report) print the trail, the seed
/// and the replay command before the process dies. `trail` and `unit` must
/// outlive the run; pass null to stop.
void WatchForCrash(const Options* o, const Trail* trail, const int64_t* unit);

/// Runs a mode object under the crash watch: `Mode(o, summary, trail)`,
/// then `Run(unit)`, which keeps `unit` at the unit under way.
template <class Mode>
Summary RunWatched(const Options& o) {
    Summary s(o);
    Trail trail;
    int64_t unit = o.from;
    WatchForCrash(&o, &trail, &unit);
    {
        Mode mode(o, s, trail);
        mode.Run(unit);
    }
    WatchForCrash(nullptr, nullptr, nullptr);
    return s;
}

// ---- the modes (each returns its summary; faults counted inside) ----
Summary RunMonkey(const Options& o);
Summary RunKill(const Options& o);
Summary RunCorrupt(const Options& o);
Summary RunChurn(const Options& o);

}  // namespace stress
