#include "engine/backends/sqlite/SqliteConnection.h"

#include <system_error>
#include <utility>

#include "engine/backends/sqlite/SqliteFiles.h"
#include "engine/backends/sqlite/SqliteFreshFile.h"
#include "engine/backends/sqlite/SqliteSchema.h"
#include "engine/core/Log.h"

namespace engine::sqlite_detail {
namespace fs = std::filesystem;

namespace {

OpenAttempt Damaged(std::string problem) {
    OpenAttempt attempt;
    attempt.damaged = true;
    attempt.problem = std::move(problem);
    return attempt;
}

// A failure that says nothing about the file itself: opening again later may
// well work, so the file must not be set aside.
bool IsPassingTrouble(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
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

OpenAttempt OpenConnection(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return Damaged("is not a file");
    if (fs::file_size(path, error) == 0 && !error) return Damaged("is empty");
    if (auto logDamage = FindLogDamage(path)) return Damaged(*logDamage);

    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection{DatabasePtr(raw), nullptr, nullptr};
    sqlite3* db = connection.db.get();
    if (code != SQLITE_OK) return Failed("cannot be opened", LastFailure(db, code));
    sqlite3_extended_result_codes(db, 1);
    // SQLite falls back to reading only when the file may not be written.
    if (sqlite3_db_readonly(db, "main") == 1) return Damaged("cannot be written");

    // Checked before anything is written into the file. The full check, not
    // the quick one: a damaged byte in a key leaves every page well formed
    // but the rows out of key order, and lookups then miss rows that are
    // there. The file is a few pages, so the full check costs next to nothing.
    TextResult check = QueryText(db, "PRAGMA integrity_check(1)");
    if (check.failure) return Failed("cannot be read", *check.failure);
    if (check.text != "ok") return Damaged("fails its integrity check: " + check.text);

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
