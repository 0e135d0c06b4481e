#pragma once
// Opening a store file and checking it.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backends/sqlite/SqliteHandles.h"
#include "engine/store/MemoryStore.h"

namespace engine::sqlite_detail {

/// A store file that is open, checked and ready: the connection and the two
/// statements, prepared once, that every read and write reuses.
struct Connection {
    std::unique_ptr<WorkLimit> limit;  ///< attached to db; destroyed after it
    DatabasePtr db;
    StatementPtr read;   ///< kSelectValue
    StatementPtr write;  ///< kUpsertValue
};

/// The outcome of opening a store file: a connection, or why there is none.
struct OpenAttempt {
    std::optional<Connection> connection;
    /// True when the file (or what sits at its path) fails the checks and
    /// should be set aside: it is not a sound store file of the game's own
    /// schema, or SQLite will not write it although the system would. False
    /// when it could not be used for a reason outside the file (the system
    /// will not let us read or write it or its folder, another process locks
    /// it, memory or disk space ran out, a fresh file could not be created):
    /// then it must be left where it is.
    bool damaged = false;
    std::string problem;  ///< for the log: "is empty", "fails its integrity check: ..."
};

/// Opens the store at path. When no store file is there, first puts a fresh
/// one in place: the one a recovery cut short had left ready, or a new, empty
/// one. Checks the file (integrity, schema, that SQLite will write it) with
/// no SQL of the file's own allowed to run, then opens it in write-ahead-log
/// mode with full syncs, so each write is durable when it returns.
OpenAttempt OpenOrCreate(const std::filesystem::path& path);

/// Sets the connection to write-ahead-log mode with full syncs: see OpenOrCreate.
std::optional<SqlFailure> UseLogWithFullSync(sqlite3* db);

}  // namespace engine::sqlite_detail
