#include "engine/backends/sqlite/SqliteConnection.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/backends/sqlite/SqliteFiles.h"
#include "engine/backends/sqlite/SqliteFreshFile.h"
#include "engine/backends/sqlite/SqliteSchema.h"
#include "engine/core/Log.h"

namespace engine::sqlite_detail {
namespace fs = std::filesystem;

namespace {

// Opening checks a file of a few pages; a file that keeps SQLite busy longer
// is not one the game made.
constexpr std::chrono::milliseconds kOpenBudget{5000};

OpenAttempt Damaged(std::string problem) {
    OpenAttempt attempt;
    attempt.damaged = true;
    attempt.problem = std::move(problem);
    return attempt;
}

// A failure that says nothing about the file itself: opening again later may
// well work, so the file must not be set aside. (An interrupt is the work
// limit: a file that keeps the checks busy that long is not ours.)
bool IsPassingTrouble(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
            return true;
        default:
            return false;
    }
}

OpenAttempt Unavailable(std::string problem) {
    OpenAttempt attempt;
    attempt.problem = std::move(problem);
    return attempt;
}

OpenAttempt Failed(const char* step, const SqlFailure& failure) {
    std::string problem = std::string(step) + ": " + failure.message;
    return IsPassingTrouble(failure.code) ? Unavailable(std::move(problem))
                                          : Damaged(std::move(problem));
}

// What keeps us from reading and writing the file, as the system sees it,
// or nothing. The system's refusal (permissions, a read-only file system)
// says nothing about the file's content: it is no damage.
std::optional<std::string> SystemRefusal(const fs::path& path) {
    int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor >= 0) {
        ::close(descriptor);
    } else if (errno == EACCES || errno == EPERM || errno == EROFS) {
        return "cannot be opened for reading and writing (" + std::string(std::strerror(errno)) + ")";
    }
    // Side files left by an earlier run (SQLite gives them the file's own
    // permissions) must be writable as well.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = SidePath(path, suffix);
        descriptor = ::open(side.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor >= 0) {
            ::close(descriptor);
        } else if (errno == EACCES || errno == EPERM || errno == EROFS) {
            return "has a side file " + side.filename().string() + " that cannot be opened for reading and writing (" +
                   std::string(std::strerror(errno)) + ")";
        }
    }
    // The log and its index are made beside the file. AT_EACCESS: as the
    // process's effective rights, not its real ones.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS)) {
        return "is in a folder that cannot be written (" + std::string(std::strerror(errno)) + ")";
    }
    return std::nullopt;
}

// True when the file's schema is exactly the game's one table (or empty, as
// a file SQLite made but nobody filled yet).
bool HasOurSchema(sqlite3* db, std::optional<SqlFailure>* failure) {
    TextResult count = QueryText(db, "SELECT count(*) FROM sqlite_schema");
    if (count.failure) {
        *failure = count.failure;
        return false;
    }
    if (count.text == "0") return true;
    TextResult table = QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'kv'");
    if (table.failure) *failure = table.failure;
    return count.text == "1" && table.text == kTableAsStored;
}

OpenAttempt OpenConnection(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return Damaged("is not a file");
    if (fs::file_size(path, error) == 0 && !error) return Damaged("is empty");
    if (auto refusal = SystemRefusal(path)) return Unavailable(*refusal);
    if (auto logDamage = FindLogDamage(path)) return Damaged(*logDamage);

    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection{std::make_unique<WorkLimit>(), DatabasePtr(raw), nullptr, nullptr};
    sqlite3* db = connection.db.get();
    if (code != SQLITE_OK) return Failed("cannot be opened", LastFailure(db, code));
    sqlite3_extended_result_codes(db, 1);
    if (!DistrustSchema(db, /*defensive=*/true)) return Unavailable("cannot be opened safely by this SQLite");
    connection.limit->Attach(db);
    connection.limit->Allow(kOpenBudget);
    // The system lets us write (checked above), so SQLite falling back to
    // reading only means the file itself says so.
    if (sqlite3_db_readonly(db, "main") == 1) return Damaged("cannot be written");

    // Checked before anything is written into the file. The full check, not
    // the quick one: a damaged byte in a key leaves every page well formed
    // but the rows out of key order, and lookups then miss rows that are
    // there. The file is a few pages, so the full check costs next to nothing.
    TextResult check = QueryText(db, "PRAGMA integrity_check(1)");
    if (check.failure) return Failed("cannot be read", *check.failure);
    if (check.text != "ok") return Damaged("fails its integrity check: " + check.text);
    std::optional<SqlFailure> schemaFailure;
    if (!HasOurSchema(db, &schemaFailure)) {
        if (schemaFailure) return Failed("cannot be read", *schemaFailure);
        return Damaged("has a schema that is not the game's");
    }
    // A damaged header (its write version) makes SQLite refuse every write
    // although the file reads well: found now, by a write that is rolled
    // back, rather than at the first save.
    std::optional<SqlFailure> trial = Exec(db, "BEGIN IMMEDIATE");
    if (!trial) trial = Exec(db, "CREATE TABLE zv_trial_write (x)");
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    // Another process writing just now says nothing either way: the writes
    // that fail while it holds the file wait their turn (SetInt).
    const int trialCode = trial ? trial->code & 0xff : SQLITE_OK;
    if (trial && trialCode != SQLITE_BUSY && trialCode != SQLITE_LOCKED) {
        if (trialCode == SQLITE_READONLY) return Damaged("cannot be written: " + trial->message);
        return Failed("cannot be written", *trial);
    }

    if (auto failure = UseLogWithFullSync(db)) return Failed("cannot be set up", *failure);
    if (auto failure = Exec(db, kCreateTable)) return Failed("cannot be set up", *failure);
    if (auto failure = Prepare(db, kSelectValue, &connection.read, true)) {
        return Failed("has an unexpected table", *failure);
    }
    if (auto failure = Prepare(db, kUpsertValue, &connection.write, true)) {
        return Failed("has an unexpected table", *failure);
    }
    OpenAttempt attempt;
    attempt.connection = std::move(connection);
    return attempt;
}

}  // namespace

// Write-ahead log: a write appends to the log, and the commit is complete only
// once its last frame is in; a process killed in the middle leaves a partial
// frame that the next open ignores. Full sync: each commit is flushed to the
// device before the call returns, so it survives a power cut as well.
std::optional<SqlFailure> UseLogWithFullSync(sqlite3* db) {
    TextResult mode = QueryText(db, "PRAGMA journal_mode = WAL");
    if (mode.failure) return mode.failure;
    if (mode.text != "wal") return SqlFailure{SQLITE_ERROR, "journal mode stays " + mode.text};
    return Exec(db, "PRAGMA synchronous = FULL");
}

OpenAttempt OpenOrCreate(const fs::path& path) {
    if (!PathExists(path)) {
        if (FreshFileIsReady(path)) {
            // A recovery was cut short after the damaged file was moved: any
            // side file still here belongs to it and goes aside too. Should
            // that fail, the ready file stays for the next start.
            SetAsideResult leftovers = SetAside(path);
            std::optional<std::string> problem = leftovers.failure;
            if (!problem) problem = PutFreshFileInPlace(path);
            if (problem) return Unavailable("is missing, and its fresh file is stuck: " + *problem);
            Log::Debug("Store file put in place from a fresh file left ready: " + path.string());
        } else if (PathExists(SidePath(path, "-wal")) || PathExists(SidePath(path, "-journal"))) {
            // A log with no store file would be replayed into a fresh file.
            return Damaged("is missing, but its journal is there");
        } else {
            std::optional<std::string> problem = WriteFreshFile(path, {});
            if (!problem) problem = PutFreshFileInPlace(path);
            if (problem) return Unavailable("cannot be created: " + *problem);
            Log::Debug("Store file created: " + path.string());
        }
    }
    return OpenConnection(path);
}

}  // namespace engine::sqlite_detail
