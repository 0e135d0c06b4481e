#pragma once
// The key-value store kept in one SQLite file on the device.
//
// Each value is one row of the file; each write is its own transaction,
// committed and flushed to the device before SetInt returns. At open the
// file is checked; a damaged file is set aside (renamed, never deleted), the
// values that can still be read from it are carried into a fresh file, and
// the error log says so in one line. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace sqlite_detail {
struct Connection;
class WorkLimit;
}

class SqliteStore final : public KeyValueStore {
public:
    /// Opens the store kept in the file at path (for example
    /// "<data folder>/progress.db"), creating the folder and the file if they
    /// are missing. Never throws and never returns null:
    /// - a sound file opens as a SqliteStore;
    /// - a damaged file (one that fails the checks, or a folder in its
    ///   place) is renamed to "<name>.corrupt-<UTC time>", its side files
    ///   likewise, and a fresh file takes its place holding every value that
    ///   could still be read;
    /// - a file the system will not let us read or write (its permissions, a
    ///   read-only folder or file system) or one locked by another process is
    ///   left where it is, untouched, and the result is a MemoryStore holding
    ///   whatever could be read: nothing written this run is kept, and its
    ///   TakeSaveTroubleNotice says so once.
    /// Each of the last two cases writes one line to the error log.
    /// `knownKeys` are keys the caller may have written: from a damaged file
    /// each is also looked up on its own, which reaches rows that a walk over
    /// the rows cannot get past the damage to, and when the list is given
    /// only its keys are carried into the fresh file. The caller owns the store;
    /// the file is closed when it is destroyed.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& path,
                                               const std::vector<std::string>& knownKeys = {});

    /// Tries once more to save the values still waiting (see SetInt), then
    /// closes the file. Every other write is already durable, so this may run
    /// at any time, also while the process exits; it never logs.
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// Returns the value under key, or 0 when the key is absent. A value
    /// whose write failed earlier this run is returned from memory.
    int32_t GetInt(std::string_view key) const override;

    /// Writes value under key; when it returns, the value is in the file and
    /// flushed to the device. Should the write fail (disk full, file locked
    /// by another process), the value waits in memory, so the game reads
    /// back what it wrote, and goes into the file with the next write that
    /// succeeds (all waiting values in one transaction) or at the latest
    /// when the store closes. The first failure after a success writes one
    /// error line and raises TakeSaveTroubleNotice.
    void SetInt(std::string_view key, int32_t value) override;
    bool TakeSaveTroubleNotice() override;

private:
    explicit SqliteStore(sqlite_detail::Connection connection);
    // Open without its guard against exceptions.
    static std::unique_ptr<KeyValueStore> OpenFile(const std::filesystem::path& path,
                                                   const std::vector<std::string>& knownKeys);

    // Writes every waiting value (in one transaction when there are more).
    // Returns the failure's message, or nothing when all are in the file.
    std::optional<std::string> WriteWaiting();

    std::unique_ptr<sqlite_detail::WorkLimit> limit_;  // attached to db_; outlives it
    sqlite3* db_ = nullptr;          // owned; closed last
    sqlite3_stmt* read_ = nullptr;   // owned; prepared once, reused by GetInt
    sqlite3_stmt* write_ = nullptr;  // owned; prepared once, reused by SetInt
    MemoryStore::Values unsaved_;    // written, not yet in the file
    bool noticeDue_ = false;         // for TakeSaveTroubleNotice
};

}  // namespace engine
