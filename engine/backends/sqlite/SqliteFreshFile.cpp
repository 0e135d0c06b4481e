/*
 * Builds a store file under a scratch name and moves it into place in a separate step, so the
 * caller can do other work in between. WriteFreshFile clears old scratch files, fills a new
 * database, closes it and accepts it only if FreshFileIsReady does. That same test needs nothing
 * but the files on disk, so it also works in a later run.
 */
#include "engine/backends/sqlite/SqliteFreshFile.h"

#include <system_error>

#include "engine/backends/sqlite/SqliteConnection.h"
#include "engine/backends/sqlite/SqliteFiles.h"
#include "engine/backends/sqlite/SqliteHandles.h"
#include "engine/backends/sqlite/SqliteSchema.h"

namespace engine::sqlite_detail {
namespace fs = std::filesystem;

namespace {

fs::path ScratchPath(const fs::path& store) { return SidePath(store, ".new"); }

// The scratch file is ours alone, never the player's data: removing it loses nothing.
void RemoveScratchFiles(const fs::path& scratch) {
    std::error_code ignored;
    fs::remove(scratch, ignored);
    for (const char* side : SideSuffixes()) fs::remove(SidePath(scratch, side), ignored);
}

std::optional<std::string> Fill(sqlite3* db, const MemoryStore::Values& values) {
    if (auto failure = UseLogWithFullSync(db)) return failure->message;
    if (auto failure = Exec(db, kCreateTable)) return failure->message;
    if (values.empty()) return std::nullopt;

    // One transaction holds all the rows. An early return leaves it open, and the caller then
    // closes the connection and deletes the scratch files.
    if (auto failure = Exec(db, "BEGIN")) return failure->message;
    StatementPtr insert;
    if (auto failure = Prepare(db, kUpsertValue, &insert, false)) return failure->message;
    for (const auto& [key, value] : values) {
        // SQLITE_STATIC makes SQLite use the key's bytes without copying them, so values must stay
        // unchanged until the step is done.
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert.get(), 2, value);
        int code = sqlite3_step(insert.get());
        // A statement must be reset before it can take the next row's bindings.
        sqlite3_reset(insert.get());
        if (code != SQLITE_DONE) return LastFailure(db, code).message;
    }
    if (auto failure = Exec(db, "COMMIT")) return failure->message;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteFreshFile(const fs::path& store,
                                          const MemoryStore::Values& values) {
    const fs::path scratch = ScratchPath(store);
    RemoveScratchFiles(scratch);

    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(scratch.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open can still hand back a handle, which must be closed too.
    DatabasePtr db(raw);
    std::optional<std::string> problem;
    if (code != SQLITE_OK) {
        problem = LastFailure(db.get(), code).message;
    } else {
        problem = Fill(db.get(), values);
    }
    // Closing the last connection copies the log into the file and deletes it.
    int closeCode = sqlite3_close(db.release());
    // The first problem is the one reported; a close error counts only when filling went well.
    if (!problem && closeCode != SQLITE_OK) problem = sqlite3_errstr(closeCode);
    if (!problem && !FreshFileIsReady(store)) problem = "its log stays behind";
    if (problem) RemoveScratchFiles(scratch);
    return problem;
}

bool FreshFileIsReady(const fs::path& store) {
    const fs::path scratch = ScratchPath(store);
    std::error_code error;
    // file_size returns a huge number on failure, not 0, so error needs its own test.
    if (!fs::is_regular_file(scratch, error) || fs::file_size(scratch, error) == 0 || error) {
        return false;
    }
    for (const char* side : SideSuffixes()) {
        if (PathExists(SidePath(scratch, side))) return false;
    }
    return true;
}

std::optional<std::string> PutFreshFileInPlace(const fs::path& store) {
    std::error_code error;
    // Both names are in the same folder, so the rename is a single step with no copying.
    fs::rename(ScratchPath(store), store, error);
    if (error) return error.message();
    SyncFolder(store.parent_path());
    return std::nullopt;
}

}  // namespace engine::sqlite_detail
