#pragma once
// The progress store of the browser build: the SQLite store, kept in a file
// of the page's in-memory file system that is mirrored to the browser's
// IndexedDB. SQLite writes to memory synchronously; every SetInt then issues
// and commits one IndexedDB transaction holding the folder's files, before
// it returns, so the browser completes it even when the tab is closed at
// once. The browser stores it asynchronously: the value is durable (it
// survives a reload or a crash of the browser) once Durable() reads true
// again, within milliseconds of the write.
//
// The folder must be mounted and loaded from IndexedDB before Open (the
// page's start-up script does it: platform.js). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine {

class WebStore final : public KeyValueStore {
public:
    /// Opens the SQLite store at `file` (inside the IndexedDB-backed folder;
    /// see SqliteStore::Open for damaged files and `knownKeys`). Never
    /// null. Whatever that open wrote (a fresh file, salvaged values) is
    /// flushed at once.
    static std::unique_ptr<WebStore> Open(const std::string& file, const std::vector<std::string>& knownKeys = {});
    ~WebStore() override;

    int32_t GetInt(std::string_view key) const override;
    /// Writes to the file, then commits the folder to IndexedDB; durable
    /// once Durable() is true.
    void SetInt(std::string_view key, int32_t value) override;
    /// False from a write until every flush issued so far has reached
    /// IndexedDB, and after a flush that failed (until one succeeds).
    bool Durable() const override;
    /// The file store's notices, and once for a flush that IndexedDB refused
    /// (its quota, private browsing without storage).
    bool TakeSaveTroubleNotice() override;

    /// The page's answer to a flush (called from JavaScript): `ok` false
    /// when IndexedDB refused it.
    void FlushEnded(bool ok);

private:
    explicit WebStore(std::unique_ptr<KeyValueStore> file) : file_(std::move(file)) {}
    void Flush();

    std::unique_ptr<KeyValueStore> file_;
    int inFlight_ = 0;      // flushes the browser has not answered yet
    bool failing_ = false;  // the last flush answered failed
    bool notice_ = false;   // a failure not yet taken by TakeSaveTroubleNotice
};

}  // namespace engine
