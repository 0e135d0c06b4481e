// zelvantis-stress: the whole game under stress.
//
//   zelvantis-stress MODE --count N --seed S [--workers W] [--game PATH] [--dir DIR]
//   zelvantis-stress replay MODE --seed S --unit U
//
// MODE is monkey, kill, corrupt or churn (see the README). Each run prints
// one summary line, "MODE count=N faults=N seed=S ...", and exits 1 when it
// found a fault. A fault is printed when it is found, with the seed, the last
// events and the replay command, which runs the run again up to that unit
// and prints each of its events.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Stress.h"

namespace {

const char* kUsage =
    "usage: zelvantis-stress MODE --count N --seed S [--workers W] [--game PATH] [--dir DIR]\n"
    "       zelvantis-stress replay MODE --seed S --unit U\n"
    "modes:\n"
    "  monkey   random touches, keys, pauses, network and ads over the whole game (N events)\n"
    "  kill     the game binary killed with SIGKILL at random moments and started again (N kills)\n"
    "  corrupt  damaged save files: the game must start, keep what it can and play (N files)\n"
    "  churn    scene loads in quick succession with work in flight (N cycles)\n";

bool ParseInt(const char* text, long long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return *end == '\0';
}

int Usage(const std::string& error) {
    std::fprintf(stderr, "zelvantis-stress: %s\n%s", error.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        std::fputs(kUsage, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    stress::Options o;
    int i = 1;
    bool replay = false;
    long long unit = -1;
    if (!std::strcmp(argv[i], "replay")) {
        replay = true;
        ++i;
    }
    if (i >= argc) return Usage("no mode given");
    o.mode = argv[i++];
    bool haveCount = false, haveSeed = false;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        if (a == "--count" && ParseInt(v, n) && n > 0) o.count = n, haveCount = true, ++i;
        else if (a == "--seed" && ParseInt(v, n) && n >= 0) o.seed = static_cast<uint64_t>(n), haveSeed = true, ++i;
        else if (a == "--workers" && ParseInt(v, n) && n > 0 && n <= 256) o.workers = static_cast<int>(n), ++i;
        else if (a == "--unit" && ParseInt(v, n) && n >= 0) unit = n, ++i;
        else if (a == "--game" && v) o.game = v, ++i;
        else if (a == "--dir" && v) o.workDir = v, ++i;
        else return Usage("bad argument: " + a + (v ? std::string(" ") + v : std::string()));
    }
    if (o.mode != "monkey" && o.mode != "kill" && o.mode != "corrupt" && o.mode != "churn")
        return Usage("unknown mode: " + o.mode);
    if (!haveSeed) return Usage("--seed is needed, so that the run can be replayed");
    if (replay) {
        if (unit < 0) return Usage("replay needs --unit");
        if (o.mode == "monkey" || o.mode == "churn") {
            // Their units build on each other (one game, one heap): from the first on.
            o.count = unit + 1;
            o.traceFrom = o.mode == "monkey" ? std::max(0ll, unit - 40) : unit;
        } else {
            o.from = unit;
            o.count = 1;
            o.traceFrom = unit;
            o.workers = 1;
        }
    } else if (!haveCount) {
        return Usage("--count is needed");
    }

    stress::Summary s = o.mode == "monkey"  ? stress::RunMonkey(o)
                        : o.mode == "kill"  ? stress::RunKill(o)
                        : o.mode == "corrupt" ? stress::RunCorrupt(o)
                                              : stress::RunChurn(o);
    std::printf("%s\n", s.Line(o.count).c_str());
    std::fflush(stdout);
    return s.Faults() ? 1 : 0;
}
