// zv_audiosynth: renders the game's music and sound effects from the scores in
// content/audio into <out>/Audio/BGM and <out>/Audio/SE.
//
//   zv_audiosynth --scores DIR --out DIR [--hash FILE]... [--only CLIP]... [--force]
//
// --hash adds a file (the tool's own sources) to the fingerprint; when the
// fingerprint matches the stamp in <out>/Audio and every clip exists, nothing
// is rendered. --only renders just the named clips (the next full build
// renders everything again). --force renders even when the stamp matches.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Levels.h"
#include "Renderer.h"
#include "Score.h"
#include "Stamp.h"
#include "Wav.h"

namespace fs = std::filesystem;
using namespace audiosynth;

namespace {

/// Bump when a change to the tool should re-render the clips even though no
/// score changed (the build also fingerprints the tool's sources).
constexpr const char* kToolVersion = "zv_audiosynth 1";

struct Options {
    fs::path scores;
    fs::path out;
    std::vector<fs::path> hashed;
    std::set<std::string> only;
    bool force = false;
};

int Usage() {
    std::fprintf(stderr, "usage: zv_audiosynth --scores DIR --out DIR [--hash FILE]... [--only CLIP]... [--force]\n");
    return 2;
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--scores" && hasValue) o.scores = argv[++i];
        else if (arg == "--out" && hasValue) o.out = argv[++i];
        else if (arg == "--hash" && hasValue) o.hashed.emplace_back(argv[++i]);
        else if (arg == "--only" && hasValue) o.only.insert(argv[++i]);
        else if (arg == "--force") o.force = true;
        else return false;
    }
    return !o.scores.empty() && !o.out.empty();
}

/// Every *.score file in the folder, sorted by name so the fingerprint is stable.
std::vector<fs::path> ScoreFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".score") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

fs::path ClipPath(const fs::path& out, const Score& score) {
    return out / "Audio" / score.folder / (score.clip + ".wav");
}

struct Job {
    const Score* score;
    fs::path path;
    std::string result;  ///< report line, or the error
    bool ok = false;
};

/// Renders one clip, writes it and records a line with its measured levels
/// (the edge step is the jump at the loop seam; compare it with the typical step).
void RunJob(Job& job) {
    const Audio audio = Render(*job.score);
    const LevelReport r = Measure(audio);
    char line[256];
    std::snprintf(line, sizeof line,
                  "%-9s %5.2f s  %dch  peak %6.2f dBFS  rms %6.2f dBFS  loudest200ms %6.2f dBFS"
                  "  dc %.1e  edge step %.4f (typical %.4f)",
                  job.score->clip.c_str(), r.seconds, static_cast<int>(audio.channels.size()), r.peakDb,
                  r.rmsDb, r.loudestDb, r.dcOffset, r.edgeStep, r.typicalStep);
    job.result = line;
    job.ok = WriteWav(audio, job.path);
    if (!job.ok) job.result = "cannot write " + job.path.string();
}

/// Renders and writes every job. The clips are independent, so they are
/// rendered side by side, one thread per core at most.
void RenderAll(std::vector<Job>& jobs) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < jobs.size();) RunJob(jobs[i]);
    };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (size_t t = 1; t < std::min(cores, jobs.size()); ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) return Usage();

    std::vector<Score> scores;
    std::vector<fs::path> inputs;
    uint64_t fingerprint = 0;
    try {
        inputs = ScoreFiles(options.scores);
        if (inputs.empty()) {
            std::fprintf(stderr, "zv_audiosynth: no .score files in %s\n", options.scores.string().c_str());
            return 1;
        }
        for (const auto& file : inputs) scores.push_back(LoadScore(file));
        std::vector<fs::path> hashed = inputs;
        hashed.insert(hashed.end(), options.hashed.begin(), options.hashed.end());
        fingerprint = HashInputs(kToolVersion, hashed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zv_audiosynth: %s\n", e.what());
        return 1;
    }

    std::set<std::string> names;
    for (const auto& s : scores) {
        if (!names.insert(s.clip).second) {
            std::fprintf(stderr, "zv_audiosynth: clip \"%s\" is written by two scores\n", s.clip.c_str());
            return 1;
        }
    }

    for (const auto& name : options.only) {
        if (!names.contains(name)) {
            std::fprintf(stderr, "zv_audiosynth: no score writes the clip \"%s\"\n", name.c_str());
            return 1;
        }
    }

    const fs::path stamp = options.out / "Audio" / ".audiosynth-stamp";
    const bool allPresent = std::all_of(scores.begin(), scores.end(),
                                        [&](const Score& s) { return fs::exists(ClipPath(options.out, s)); });
    if (!options.force && options.only.empty() && allPresent && ReadStamp(stamp) == fingerprint) {
        std::printf("zv_audiosynth: %zu clips up to date\n", scores.size());
        return 0;
    }

    // Whatever is written from here on no longer matches an old stamp.
    std::error_code ignored;
    fs::remove(stamp, ignored);

    std::vector<Job> jobs;
    for (const auto& s : scores)
        if (options.only.empty() || options.only.contains(s.clip))
            jobs.push_back(Job{&s, ClipPath(options.out, s), {}, false});
    std::error_code madeFolders;
    for (const auto& job : jobs) fs::create_directories(job.path.parent_path(), madeFolders);

    RenderAll(jobs);

    bool ok = true;
    for (const auto& job : jobs) {
        std::printf("%s\n", job.result.c_str());
        ok = ok && job.ok;
    }
    if (!ok) return 1;
    if (options.only.empty() && !WriteStamp(stamp, fingerprint)) {
        std::fprintf(stderr, "zv_audiosynth: cannot write %s\n", stamp.string().c_str());
        return 1;
    }
    return 0;
}
