#pragma once
// The files that make up one SQLite store on disk, looked at and moved as
// files: the store file itself and its side files.
//
//   progress.db          the store
//   progress.db-wal      the write-ahead log: writes not yet copied into the store
//   progress.db-shm      the log's index; SQLite rebuilds it from the log
//   progress.db-journal  a rollback journal (only left by a rollback-mode file)
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::sqlite_detail {

/// The path of a side file: the store's path with suffix ("-wal", ...) appended.
std::filesystem::path SidePath(const std::filesystem::path& store, const char* suffix);

/// The side suffixes, in the order they are moved: "-wal", "-journal", "-shm".
const std::vector<const char*>& SideSuffixes();

/// True when path names anything at all: a file, a folder, even a dangling link.
bool PathExists(const std::filesystem::path& path);

/// Looks at the store's write-ahead log, if there is one, without opening it
/// through SQLite (which silently drops a log whose header is broken). Returns
/// what is wrong with it ("has a write-ahead log ..."), or nothing when it is absent, empty or
/// sound. A log whose header is sound but whose last frames were cut short by a kill is sound:
/// SQLite drops the unfinished transaction, as it should.
std::optional<std::string> FindLogDamage(const std::filesystem::path& store);

/// Where a damaged store was moved: the new path of the store file (which may
/// not exist when only side files were there), or why it could not be moved.
struct SetAsideResult {
    std::filesystem::path storeCopy;
    std::optional<std::string> failure;
};

/// Moves the store file and then every side file out of the way by renaming
/// each to its own name + ".corrupt-<UTC time>" (plus "-2", "-3"... if that
/// name is taken), so that nothing of it is lost and a fresh store can take
/// its place. On failure some files may have moved and others not: a fresh
/// store must not take the place then, as a leftover log would be replayed
/// into it.
SetAsideResult SetAside(const std::filesystem::path& store);

/// Asks the system to make the folder's entries (renames, new files) durable.
/// Best effort: a failure only loses durability of the entry, not data.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace engine::sqlite_detail
