#pragma once
// Opening a store file and checking it, and making a fresh one.
#include "engine/backends/sqlite/SqliteHandles.h"
#include "engine/store/MemoryStore.h"

#include <filesystem>
#include <optional>
#include <string>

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

/// Opens the store at path. When nothing is there, first creates a fresh,
/// empty store file. Opens in write-ahead-log mode with full syncs, so each
/// write is durable when it returns, and runs SQLite's quick check.
OpenAttempt OpenOrCreate(const std::filesystem::path& path);

/// Creates the store file at path (which must not exist) holding values.
/// The file is made under a scratch name and renamed into place when complete,
/// so a kill at any moment leaves either no store file or a whole one.
/// Returns why it failed, or nothing.
std::optional<std::string> CreateFreshFile(const std::filesystem::path& path,
                                           const MemoryStore::Values& values);

}  // namespace engine::sqlite_detail
