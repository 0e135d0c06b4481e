// The corrupt mode: damaged save files. Each unit writes random but valid
// progress into a fresh store file through the real store, closes it,
// damages it in one way (DamageKind), and starts the real game on it. The
// game must reach the title; the error log must hold only the store's own
// line about the damage; the store must keep every value this mode can still
// read from the damaged file with SQLite directly, and never return a value
// nobody wrote; a damaged file must be kept aside byte for byte; and the game
// must play, its writes found in the file when it is opened again.
//
// Without write permission the store runs in memory: the game must still
// play and the file stay untouched. Run as root, chmod does not bind, so
// such a unit's game runs in a child process that gives up root's power to
// pass over file permissions (it stays root, so it still reads the game's
// assets wherever they are), and reports back through a pipe.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "CorruptDamage.h"
#include "CorruptFiles.h"
#include "CorruptReading.h"
#include "GameRig.h"
#include "ProgressRules.h"
#include "Stress.h"
#include "data/Const.h"
#include "data/Progress.h"
#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace stress {
namespace {

namespace fs = std::filesystem;

constexpr double kStartSeconds = 20;  // game time from the splash to the title, at most
constexpr double kSceneSeconds = 10;  // game time for a scene change, at most
const char* kStoreName = "progress.db";

// The error-log lines written while it lives (outside a GameRig's watch).
class ErrorCatcher {
public:
    ErrorCatcher() {
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) lines_.emplace_back(line);
        });
    }
    ~ErrorCatcher() { engine::Log::RemoveSink(sink_); }
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    int sink_ = -1;
    std::vector<std::string> lines_;
};

// Random but valid progress: clears up to some case (now and then all forty,
// so that the file spans several pages), items and suspect lists of the cases
// reached, the tutorial flag, the sound switch, the all-clear flags only
// with case forty cleared.
Values RandomProgress(Rng& rng) {
    Values v;
    const bool full = Chance(rng, 0.2);
    const int reached = full ? 40 : Pick(rng, 0, 40);
    for (int s = 1; s <= std::min(40, reached + 1); ++s) {
        const bool cleared = s <= reached && (full || Chance(rng, 0.85));
        if (cleared) v[Const::ClearKey(s)] = s;
        for (int item = 0; item < 4; ++item)
            if (full || Chance(rng, 0.5)) v[Const::ItemKey(s, item)] = full || cleared ? 1 : Pick(rng, 0, 1);
        if (full || Chance(rng, 0.5)) v[Const::YougiWatchKey(s)] = Pick(rng, 0, 1);
    }
    if (reached > 0 || Chance(rng, 0.5)) v[std::string(Const::TUTORIAL_PLAY)] = 1;
    if (full || Chance(rng, 0.6)) v[std::string(Const::SOUND_CONFIG)] = Pick(rng, 0, 1);
    if (v.count(Const::ClearKey(40)) && Chance(rng, 0.7)) {
        v[std::string(Const::ALL_CLEAR)] = 1;
        if (Chance(rng, 0.5)) v[std::string(Const::CLEAR_REVIEW)] = 1;
    }
    return v;
}

// What the game side of a unit found. When it ran in a child, it comes back
// through a pipe as lines: "F text", "C kept lost altered inMemory", "V key value".
struct GameOutcome {
    std::vector<std::string> faults;
    std::vector<std::string> storeLines;  // the store's lines at open
    int64_t kept = 0, lost = 0, altered = 0;
    bool inMemory = false;
    Values expectAfter;  // what the file must hold when opened again
};

GameOutcome Failed(std::string fault) {
    GameOutcome g;
    g.faults.push_back(std::move(fault));
    return g;
}

std::string Encode(const GameOutcome& g) {
    auto flat = [](std::string s) {
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s;
    };
    std::string out;
    for (const auto& f : g.faults) out += "F " + flat(f) + "\n";
    for (const auto& l : g.storeLines) out += "S " + flat(l) + "\n";
    out += "C " + std::to_string(g.kept) + " " + std::to_string(g.lost) + " " + std::to_string(g.altered) + " " +
           (g.inMemory ? "1" : "0") + "\n";
    for (const auto& [k, v] : g.expectAfter) out += "V " + k + " " + std::to_string(v) + "\n";
    return out;
}

GameOutcome Decode(const std::string& text) {
    GameOutcome g;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() < 2) continue;
        std::string rest = line.substr(2);
        if (line[0] == 'F') g.faults.push_back(rest);
        else if (line[0] == 'S') g.storeLines.push_back(rest);
        else if (line[0] == 'C') {
            long long k = 0, l = 0, a = 0;
            int m = 0;
            if (std::sscanf(rest.c_str(), "%lld %lld %lld %d", &k, &l, &a, &m) == 4)
                g.kept = k, g.lost = l, g.altered = a, g.inMemory = m != 0;
        } else if (line[0] == 'V') {
            size_t space = rest.rfind(' ');
            if (space != std::string::npos) g.expectAfter[rest.substr(0, space)] = std::atoi(rest.c_str() + space + 1);
        }
    }
    return g;
}

// Everything a unit knows before the game starts.
struct UnitFiles {
    fs::path store;
    Values written;
    Values independent;  // ReadIndependently's reading of the damaged file
    Damage damage;
};

// Starts the game on the damaged file, checks what it kept, plays, and
// closes it (checks 1, 2, 3 and the play half of 5).
GameOutcome PlayOnDamagedFile(const UnitFiles& u, Trail& trail, int64_t unit) {
    GameOutcome g;
    std::unique_ptr<engine::KeyValueStore> opened;
    {
        ErrorCatcher catcher;
        opened = engine::SqliteStore::Open(u.store, Progress::AllKeys());
        g.storeLines = catcher.Lines();
    }
    const std::string storePrefix = "Store file " + u.store.string() + " ";
    for (const auto& line : g.storeLines) {
        trail.Add(unit, "store: " + line);
        if (line.rfind(storePrefix, 0) != 0) g.faults.push_back("the store wrote an unexpected line at open: " + line);
    }
    if (g.storeLines.size() > 1) g.faults.push_back("the store wrote " + std::to_string(g.storeLines.size()) + " lines at open");

    GameRig rig(std::move(opened));
    rig.ExpectErrorsStartingWith(storePrefix);
    g.inMemory = dynamic_cast<engine::SqliteStore*>(rig.store.get()) == nullptr;
    auto scene = [&] { return rig.h.engine.ActiveSceneName(); };
    auto shown = [&](const std::string& path) {
        engine::Object* o = rig.h.Find(path);
        return o && o->ActiveInHierarchy();
    };
    auto tap = [&](const std::string& path) {
        trail.Add(unit, "tap " + path);
        if (rig.h.Tap(path)) return true;
        g.faults.push_back(path + " is not on screen to tap (scene " + scene() + ")");
        return false;
    };

    rig.Boot();
    if (!rig.RunUntil([&] { return scene() == "TitleScene"; }, kStartSeconds)) {
        g.faults.push_back("the title was not reached within " + std::to_string(int(kStartSeconds)) +
                           " s of game time (scene " + scene() + ")");
        for (const auto& e : rig.TakeUnexpectedErrors()) g.faults.push_back("unexpected error: " + e);
        return g;
    }
    rig.Wait(1.2);  // the cover's fade-out

    // What the store kept, against what was written and what SQLite reads.
    // Each kind of loss is one fault naming its first few rows.
    const bool intact = u.damage.kind == DamageKind::Wal || u.damage.kind == DamageKind::ReadOnly;
    std::vector<std::string> lostIntact, lostReadable, altered, garbage;
    for (const auto& [key, value] : u.written) {
        const int now = rig.store->GetInt(key);
        auto read = u.independent.find(key);
        const bool readable = read != u.independent.end() && read->second == value;
        const std::string row = key + "=" + std::to_string(value);
        if (now == value) {
            if (value != 0) ++g.kept;  // a 0 kept cannot be told from a row lost
        } else if (now == 0) {
            ++g.lost;
            if (intact) lostIntact.push_back(row);
            else if (readable) lostReadable.push_back(row);
        } else if (read != u.independent.end() && read->second == now) {
            // The damage changed a row that is still well formed (its value,
            // or its key into this one's): SQLite itself reads it so. Still a
            // value nobody wrote under this key.
            ++g.altered;
            altered.push_back(row + " comes back as " + std::to_string(now));
        } else {
            garbage.push_back(row + " comes back as " + std::to_string(now));
        }
    }
    auto report = [&](const std::vector<std::string>& rows, const std::string& what) {
        if (rows.empty()) return;
        std::string list;
        for (size_t i = 0; i < rows.size() && i < 6; ++i) list += (i ? ", " : "") + rows[i];
        if (rows.size() > 6) list += ", ...";
        g.faults.push_back(std::to_string(rows.size()) + " of " + std::to_string(u.written.size()) + " rows " + what +
                           (g.storeLines.empty() ? " (the store found no damage at open)" : "") + ": " + list);
    };
    report(lostIntact, std::string("lost, though ") + DamageName(u.damage.kind) + " damage leaves the data intact");
    report(lostReadable, "lost, though SQLite still reads them from the damaged file");
    report(altered, "come back as values nobody wrote, as SQLite reads them from the damaged rows");
    report(garbage, "come back as values neither written nor in the file");
    trail.Add(unit, "kept " + std::to_string(g.kept) + ", lost " + std::to_string(g.lost) + "; SQLite reads " +
                        std::to_string(u.independent.size()) + " of " + std::to_string(u.written.size()) + " rows");

    // Play: close an all-clear panel, switch the sound, then start.
    if (shown("TitleCanvas/OkView")) tap("TitleCanvas/OkView/Card/Close");
    const std::string sound(Const::SOUND_CONFIG);
    const int soundBefore = rig.store->GetInt(sound);
    if (tap("TitleCanvas/Setting")) {
        rig.Wait(0.3);
        if (tap("TitleCanvas/SettingView/Card/SoundToggle")) {
            const int want = soundBefore == 0 ? 1 : 0;
            if (rig.store->GetInt(sound) != want)
                g.faults.push_back("the sound switch did not write SOUND_CONFIG=" + std::to_string(want));
        }
        rig.Wait(0.3);
        tap("TitleCanvas/SettingView/Card/Close");
        rig.Wait(0.3);
    }
    const std::string next = rig.store->GetInt(Const::TUTORIAL_PLAY) == 0 ? "GamePlayScene" : "StageSelectScene";
    if (tap("TitleCanvas/Start") && !rig.RunUntil([&] { return scene() == next; }, kSceneSeconds))
        g.faults.push_back("Start did not lead to " + next + " (scene " + scene() + ")");
    rig.Wait(1.5);

    // What the file must hold when it is opened again: what the game reads now.
    std::vector<std::string> keys;
    for (const auto& [key, value] : u.written) keys.push_back(key);
    for (auto k : {Const::SOUND_CONFIG, Const::CLEAR_REVIEW, Const::TUTORIAL_PLAY}) keys.emplace_back(k);
    for (const auto& key : keys) g.expectAfter[key] = rig.store->GetInt(key);
    for (const auto& e : rig.TakeUnexpectedErrors()) g.faults.push_back("unexpected error: " + e);
    return g;  // the rig closes the store here
}

// Gives up the capabilities that let root read, write and change files
// whatever their permissions say. True when done.
bool DropPermissionOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const uint32_t bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Runs PlayOnDamagedFile in a child process without root's permission
// overrides, so that the permissions bind though this process is root.
GameOutcome PlayWithPermissionsBinding(const UnitFiles& u, Trail& trail, int64_t unit) {
    int fds[2];
    if (pipe(fds) != 0) return Failed("no pipe for the child");
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string text;
        if (!DropPermissionOverrides()) {
            text = "F the child cannot give up root's permission overrides\n";
        } else {
            text = Encode(PlayOnDamagedFile(u, trail, unit));
        }
        for (size_t done = 0; done < text.size();) {
            ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        close(fds[1]);
        std::fflush(nullptr);
        _exit(0);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return Failed("the child cannot be started");
    }
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = read(fds[0], buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    GameOutcome g = Decode(text);
    if (WIFSIGNALED(status)) g.faults.push_back("the game's child died of signal " + std::to_string(WTERMSIG(status)));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        g.faults.push_back("the game's child exited with " + std::to_string(WEXITSTATUS(status)));
    return g;
}

// "progress.db.corrupt-<time>" from the store's line "... it was kept as NAME ...".
std::optional<std::string> KeptAsName(const std::vector<std::string>& lines) {
    const std::string mark = "it was kept as ";
    for (const auto& line : lines) {
        size_t at = line.find(mark);
        if (at == std::string::npos) continue;
        at += mark.size();
        size_t end = line.find_first_of(" ,", at);
        return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return std::nullopt;
}

class CorruptRun {
public:
    explicit CorruptRun(const Options& o) : o_(o), s_(o) {}

    Summary Run() {
        engine::Log::SetEchoToStderr(false);
        engine::Log::SetDebugEnabled(false);
        root_ = geteuid() == 0;
        fs::path parent = o_.workDir.empty() ? fs::temp_directory_path() : fs::path(o_.workDir);
        std::error_code error;
        fs::create_directories(parent, error);
        std::string pattern = (parent / "zv-corrupt-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            s_.Fault(o_.from, "cannot make a work folder under " + parent.string(), trail_);
            return std::move(s_);
        }
        runDir_ = pattern;

        WatchForCrash(&o_, &trail_, &unit_);
        for (unit_ = o_.from; unit_ < o_.from + o_.count; ++unit_) {
            if (unit_ == o_.traceFrom) trail_.SetEcho(true);
            RunUnit(unit_);
        }
        WatchForCrash(nullptr, nullptr, nullptr);

        if (s_.Faults() == 0) {
            RestoreWritePermission(runDir_);
            fs::remove_all(runDir_, error);
        } else {
            std::fprintf(stderr, "corrupt: the files of faulty units are kept in %s\n", runDir_.c_str());
        }
        std::string kinds;
        for (int k = 0; k < kDamageKinds; ++k)
            kinds += std::string(k ? "," : "") + DamageName(static_cast<DamageKind>(k)) + ":" + std::to_string(kinds_[k]);
        s_.Set("kinds", kinds);
        s_.Set("set_aside", setAside_);
        s_.Set("in_memory", inMemory_);
        s_.Set("values_kept", kept_);
        s_.Set("values_lost", lost_);
        s_.Set("values_altered", altered_);
        return std::move(s_);
    }

private:
    void Fault(int64_t unit, const std::string& what) {
        ++unitFaults_;
        s_.Fault(unit, what, trail_);
    }

    void RunUnit(int64_t unit) {
        unitFaults_ = 0;
        Rng rng(UnitSeed(o_.seed, unit));
        const auto kind = static_cast<DamageKind>(Pick(rng, 0, kDamageKinds - 1));
        UnitFiles u;
        u.written = RandomProgress(rng);
        for (const auto& problem : CheckProgress(u.written)) Fault(unit, "the mode made progress the game never writes: " + problem);

        const fs::path folder = runDir_ / ("unit-" + std::to_string(unit));
        u.store = folder / kStoreName;
        std::error_code error;
        fs::remove_all(folder, error);
        fs::create_directories(folder, error);

        // The progress, written through the real store in a random order.
        std::vector<std::pair<std::string, int>> rows(u.written.begin(), u.written.end());
        for (size_t i = rows.size(); i > 1; --i) std::swap(rows[i - 1], rows[static_cast<size_t>(Pick(rng, 0, static_cast<int>(i) - 1))]);
        {
            ErrorCatcher catcher;
            auto store = engine::SqliteStore::Open(u.store, Progress::AllKeys());
            for (const auto& [key, value] : rows) store->SetInt(key, value);
            store.reset();
            for (const auto& line : catcher.Lines()) Fault(unit, "writing the progress: " + line);
        }
        const std::optional<std::string> clean = ReadBytes(u.store);

        const bool bindPermissions = root_ && kind == DamageKind::ReadOnly;
        try {
            u.damage = ApplyDamage(rng, kind, u.store);
        } catch (const std::exception& e) {
            Fault(unit, std::string("cannot damage the file: ") + e.what());
            return;
        }
        ++kinds_[static_cast<int>(kind)];
        trail_.Add(unit, std::string(DamageName(kind)) + ": " + u.damage.what + "; " + std::to_string(u.written.size()) +
                             " values written, " + std::to_string(clean ? clean->size() : 0) + " bytes");

        fs::path log = u.store;
        log += "-wal";
        const std::optional<std::string> damagedDb = ReadBytes(u.store);
        const std::optional<std::string> damagedLog = ReadBytes(log);
        std::vector<std::string> keys;
        for (const auto& [key, value] : u.written) keys.push_back(key);
        u.independent = ReadIndependently(u.store, keys, runDir_ / "scratch");

        GameOutcome g = bindPermissions ? PlayWithPermissionsBinding(u, trail_, unit) : PlayOnDamagedFile(u, trail_, unit);
        for (const auto& f : g.faults) Fault(unit, f);
        kept_ += g.kept;
        lost_ += g.lost;
        altered_ += g.altered;
        if (g.inMemory) ++inMemory_;

        CheckSetAside(unit, u, g, damagedDb, damagedLog, clean);
        CheckAfterPlay(unit, u, g, damagedDb, damagedLog);

        if (unitFaults_ == 0) {
            RestoreWritePermission(folder);
            fs::remove_all(folder, error);
        }
    }

    // Check 4: a damaged file kept aside byte for byte, a sound one never.
    void CheckSetAside(int64_t unit, const UnitFiles& u, const GameOutcome& g, const std::optional<std::string>& db,
                       const std::optional<std::string>& log, const std::optional<std::string>& clean) {
        std::vector<std::string> aside;
        std::error_code error;
        for (fs::directory_iterator it(u.store.parent_path(), error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.find(".corrupt-") != std::string::npos) aside.push_back(name);
        }
        if (!aside.empty()) ++setAside_;
        const std::optional<std::string> keptAs = KeptAsName(g.storeLines);
        if (g.storeLines.empty()) {
            if (!aside.empty()) Fault(unit, "a file was set aside without a line in the log: " + aside.front());
            return;
        }
        // Sound: the very bytes written, beside no log or one whose header
        // SQLite accepts (its bad frames it drops as an unfinished commit).
        const bool sound = db && clean && *db == *clean && (!log || u.damage.walHeaderSound);
        if (sound && !aside.empty() && u.damage.kind != DamageKind::ReadOnly)
            Fault(unit, "a sound file was set aside as " + aside.front());
        if (!keptAs) return;
        const fs::path copy = u.store.parent_path() / *keptAs;
        if (u.damage.kind == DamageKind::Folder) {
            if (!fs::is_directory(copy, error)) Fault(unit, "the folder in the file's place was not kept as " + *keptAs);
        } else if (db && ReadBytes(copy) != db) {
            Fault(unit, "the set-aside " + *keptAs + " does not hold the damaged file's bytes");
        }
        if (log) {
            const std::string suffix = keptAs->substr(std::string(kStoreName).size());
            const std::string logName = std::string(kStoreName) + "-wal" + suffix;
            if (ReadBytes(u.store.parent_path() / logName) != log)
                Fault(unit, "the damaged -wal was not kept as " + logName + " byte for byte");
        }
    }

    // The reopen half of check 5: what play wrote is in the file; a store
    // that ran in memory left the file as it was.
    void CheckAfterPlay(int64_t unit, const UnitFiles& u, const GameOutcome& g, const std::optional<std::string>& db,
                        const std::optional<std::string>& log) {
        fs::path logPath = u.store;
        logPath += "-wal";
        if (g.inMemory) {
            if (KeptAsName(g.storeLines)) return;  // moved aside; the copy was checked
            if (ReadBytes(u.store) != db) Fault(unit, "the store ran in memory but the file changed");
            if (ReadBytes(logPath) != log) Fault(unit, "the store ran in memory but the -wal changed");
            return;
        }
        if (g.expectAfter.empty()) return;  // the game did not get far enough
        ErrorCatcher catcher;
        auto store = engine::SqliteStore::Open(u.store, Progress::AllKeys());
        for (const auto& line : catcher.Lines()) Fault(unit, "the file the game left is not sound: " + line);
        if (!dynamic_cast<engine::SqliteStore*>(store.get())) Fault(unit, "the file the game left opens in memory");
        for (const auto& [key, value] : g.expectAfter) {
            int now = store->GetInt(key);
            if (now != value)
                Fault(unit, key + " reads " + std::to_string(now) + " after a restart, the game had " + std::to_string(value));
        }
    }

    const Options& o_;
    Summary s_;
    Trail trail_;
    int64_t unit_ = 0;
    int64_t unitFaults_ = 0;
    bool root_ = false;
    fs::path runDir_;
    std::array<int64_t, kDamageKinds> kinds_{};
    int64_t setAside_ = 0, inMemory_ = 0, kept_ = 0, lost_ = 0, altered_ = 0;
};

}  // namespace

Summary RunCorrupt(const Options& o) { return CorruptRun(o).Run(); }

}  // namespace stress
