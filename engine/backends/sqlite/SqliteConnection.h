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
    DatabasePtr db;
    StatementPtr read;   ///< kSelectValue
    StatementPtr write;  ///< kUpsertValue
};

/// The outcome of opening a store file: a connection, or why there is none.
struct OpenAttempt {
    std::optional<Connection> connection;
    /// True when the file (or what sits at its path) is damaged or unreadable
    /// and should be set aside; false when it could not be opened for another
    /// reason (locked by another process, out of memory or disk space, or a
    /// fresh file could not be created) and must be left alone.
    bool damaged = false;
    std::string problem;  ///< for the log: "is empty", "fails its integrity check: ..."
};

/// Opens the store at path. When no store file is there, first puts a fresh
/// one in place: the one a recovery cut short had left ready, or a new, empty
/// one. Opens in write-ahead-log mode with full syncs, so each write is
/// durable when it returns, and runs SQLite's quick check.
OpenAttempt OpenOrCreate(const std::filesystem::path& path);

/// Sets the connection to write-ahead-log mode with full syncs: see OpenOrCreate.
std::optional<SqlFailure> UseLogWithFullSync(sqlite3* db);

}  // namespace engine::sqlite_detail
