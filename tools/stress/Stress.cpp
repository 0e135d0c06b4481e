#include "Stress.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// The death callback exists only in a sanitizer build's runtime.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define ZV_HAVE_SANITIZER_CALLBACK 1
#endif

namespace stress {

uint64_t UnitSeed(uint64_t seed, int64_t unit) {
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(unit + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Our own arithmetic rather than std::uniform_int_distribution, whose
// results differ between standard libraries: a seed must replay anywhere.
int Pick(Rng& rng, int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(rng() % span);
}
double Uniform(Rng& rng, double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(rng() >> 11) * 0x1.0p-53); }
bool Chance(Rng& rng, double p) { return Uniform(rng, 0, 1) < p; }

void Trail::Add(int64_t unit, std::string what) {
    std::string line = "  #" + std::to_string(unit) + " " + what;
    if (echo_) std::fprintf(stdout, "%s\n", line.c_str());
    if (ring_.size() < keep_) {
        ring_.push_back(std::move(line));
        return;
    }
    ring_[next_] = std::move(line);
    next_ = (next_ + 1) % keep_;
}

std::string Trail::Text() const {
    std::string out;
    for (size_t i = 0; i < ring_.size(); ++i) out += ring_[(next_ + i) % ring_.size()] + "\n";
    return out;
}

std::string ReplayCommand(const Options& o, int64_t unit) {
    return "zelvantis-stress replay " + o.mode + " --seed " + std::to_string(o.seed) + " --unit " + std::to_string(unit);
}

void Summary::Fault(int64_t unit, const std::string& what, const Trail& trail) {
    ++faults_;
    std::fprintf(stderr, "FAULT %s seed=%llu at #%lld: %s\nlast events:\n%sreplay: %s\n", options_.mode.c_str(),
                 static_cast<unsigned long long>(options_.seed), static_cast<long long>(unit), what.c_str(),
                 trail.Text().c_str(), ReplayCommand(options_, unit).c_str());
    std::fflush(stderr);
}

void Summary::Set(const std::string& key, const std::string& value) {
    for (auto& [k, v] : fields_)
        if (k == key) {
            v = value;
            return;
        }
    fields_.emplace_back(key, value);
}

std::string Summary::Line(int64_t countDone) const {
    std::string line = options_.mode + " count=" + std::to_string(countDone) + " faults=" + std::to_string(faults_) +
                       " seed=" + std::to_string(options_.seed);
    for (const auto& [k, v] : fields_) line += " " + k + "=" + v;
    return line;
}

// ---- crash report ----
namespace {

const Options* gOptions = nullptr;
const Trail* gTrail = nullptr;
const int64_t* gUnit = nullptr;

// Runs in a dying process: it formats with the heap, which a crash may have
// damaged, but the worst it can do then is die a little sooner.
void PrintCrash(const char* why) {
    if (!gOptions || !gTrail) return;
    const Options* o = gOptions;
    gOptions = nullptr;  // once
    int64_t unit = gUnit ? *gUnit : 0;
    std::fprintf(stderr, "\nFAULT %s seed=%llu at #%lld: %s\nlast events:\n%sreplay: %s\n", o->mode.c_str(),
                 static_cast<unsigned long long>(o->seed), static_cast<long long>(unit), why, gTrail->Text().c_str(),
                 ReplayCommand(*o, unit).c_str());
    std::fflush(stderr);
}

void OnSignal(int sig) {
    PrintCrash(strsignal(sig));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

#ifdef ZV_HAVE_SANITIZER_CALLBACK
void OnSanitizerDeath() { PrintCrash("a sanitizer report (above)"); }
#endif

}  // namespace

void WatchForCrash(const Options* o, const Trail* trail, const int64_t* unit) {
    gOptions = o;
    gTrail = trail;
    gUnit = unit;
    if (!o) return;
    // Under AddressSanitizer its own handler reports a bad access (and then
    // calls the death callback); taking the signal from it would lose that.
#if defined(__SANITIZE_ADDRESS__)
    std::signal(SIGABRT, OnSignal);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnSignal);
#endif
#ifdef ZV_HAVE_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
}

}  // namespace stress
