#include "engine/backends/sqlite/SqliteConnection.h"

#include "engine/backends/sqlite/SqliteFiles.h"
#include "engine/backends/sqlite/SqliteSchema.h"
#include "engine/core/Log.h"

#include <system_error>
#include <utility>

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

OpenAttempt Failed(const char* step, const SqlFailure& failure) {
    OpenAttempt attempt;
    attempt.damaged = !IsPassingTrouble(failure.code);
    attempt.problem = std::string(step) + ": " + failure.message;
    return attempt;
}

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

void RemoveScratchFiles(const fs::path& scratch) {
    std::error_code ignored;
    fs::remove(scratch, ignored);
    for (const char* side : SideSuffixes()) fs::remove(SidePath(scratch, side), ignored);
}

std::optional<std::string> FillFreshFile(sqlite3* db, const MemoryStore::Values& values) {
    if (auto failure = UseLogWithFullSync(db)) return failure->message;
    if (auto failure = Exec(db, kCreateTable)) return failure->message;
    if (values.empty()) return std::nullopt;

    if (auto failure = Exec(db, "BEGIN")) return failure->message;
    StatementPtr insert;
    if (auto failure = Prepare(db, kUpsertValue, &insert, false)) return failure->message;
    for (const auto& [key, value] : values) {
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()),
                          SQLITE_STATIC);
        sqlite3_bind_int(insert.get(), 2, value);
        int code = sqlite3_step(insert.get());
        sqlite3_reset(insert.get());
        if (code != SQLITE_DONE) return LastFailure(db, code).message;
    }
    if (auto failure = Exec(db, "COMMIT")) return failure->message;
    return std::nullopt;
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

    // Checked before anything is written into the file.
    TextResult check = QueryText(db, "PRAGMA quick_check(1)");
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

std::optional<std::string> CreateFreshFile(const fs::path& path,
                                           const MemoryStore::Values& values) {
    const fs::path scratch = SidePath(path, ".new");
    RemoveScratchFiles(scratch);  // left by a run killed while creating

    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(scratch.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DatabasePtr db(raw);
    std::optional<std::string> problem;
    if (code != SQLITE_OK) {
        problem = LastFailure(db.get(), code).message;
    } else {
        problem = FillFreshFile(db.get(), values);
    }
    // Closing the last connection copies the log into the file and deletes it.
    int closeCode = sqlite3_close(db.release());
    if (!problem && closeCode != SQLITE_OK) problem = sqlite3_errstr(closeCode);
    if (!problem && PathExists(SidePath(scratch, "-wal"))) problem = "its log stays behind";

    std::error_code error;
    if (!problem) {
        fs::rename(scratch, path, error);
        if (error) problem = error.message();
    }
    if (problem) {
        RemoveScratchFiles(scratch);
        return problem;
    }
    SyncFolder(path.parent_path());
    return std::nullopt;
}

OpenAttempt OpenOrCreate(const fs::path& path) {
    if (!PathExists(path)) {
        // A log with no store file would be replayed into a fresh file.
        if (PathExists(SidePath(path, "-wal")) || PathExists(SidePath(path, "-journal"))) {
            return Damaged("is missing, but its journal is there");
        }
        if (auto problem = CreateFreshFile(path, {})) {
            OpenAttempt attempt;
            attempt.problem = "cannot be created: " + *problem;
            return attempt;
        }
        Log::Debug("Store file created: " + path.string());
    }
    return OpenConnection(path);
}

}  // namespace engine::sqlite_detail
