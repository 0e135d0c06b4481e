#include "engine/backends/sqlite/SqliteStore.h"

#include <chrono>
#include <exception>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "engine/backends/sqlite/SqliteConnection.h"
#include "engine/backends/sqlite/SqliteFiles.h"
#include "engine/backends/sqlite/SqliteFreshFile.h"
#include "engine/backends/sqlite/SqliteHandles.h"
#include "engine/backends/sqlite/SqliteSalvage.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
using namespace sqlite_detail;

namespace {

// Binds key as ?1. A string_view may hold no characters and no pointer:
// SQLite would read a null pointer as NULL, not as the empty key.
bool BindKey(sqlite3_stmt* statement, std::string_view key) {
    if (key.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    const char* text = key.empty() ? "" : key.data();
    return sqlite3_bind_text(statement, 1, text, static_cast<int>(key.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

// Makes the statement ready for its next use and lets go of the key's memory.
void Rewind(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

std::string ValuesText(size_t count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
}

// What stands in for a file that cannot be used: nothing written is kept,
// and the game is told so once.
std::unique_ptr<KeyValueStore> InMemory(MemoryStore::Values values) {
    auto store = std::make_unique<MemoryStore>(std::move(values));
    store->MarkStandIn();
    return store;
}

// No read or write of one value takes more than this; past it the statement
// is interrupted and the call fails as any other failure does.
constexpr std::chrono::milliseconds kCallBudget{2000};

}  // namespace

SqliteStore::SqliteStore(Connection connection)
    : limit_(std::move(connection.limit)),
      db_(connection.db.release()),
      read_(connection.read.release()),
      write_(connection.write.release()) {}

SqliteStore::~SqliteStore() {
    // The last chance for values that could not be saved (the disk may have
    // room again); the notice has told the player already if this fails too.
    if (!unsaved_.empty()) {
        limit_->Allow(kCallBudget);
        WriteWaiting();
    }
    sqlite3_finalize(read_);
    sqlite3_finalize(write_);
    // The last connection to close copies the log into the file.
    sqlite3_close_v2(db_);
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const fs::path& path,
                                                 const std::vector<std::string>& knownKeys) {
    // Every step reports its failures as values; only running out of memory
    // could throw, and even then the game gets a store.
    try {
        return OpenFile(path, knownKeys);
    } catch (const std::exception& error) {
        Log::Error("Store file " + path.string() + " cannot be opened (" + error.what() +
                   "); the store runs in memory for this run, from no values");
        return InMemory({});
    }
}

std::unique_ptr<KeyValueStore> SqliteStore::OpenFile(const fs::path& path,
                                                     const std::vector<std::string>& knownKeys) {
    const std::string name = path.string();
    std::error_code ignored;  // a folder that cannot be made shows up below
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);

    OpenAttempt attempt = OpenOrCreate(path);
    if (attempt.connection) {
        Log::Debug("Store file opened: " + name);
        return std::unique_ptr<KeyValueStore>(new SqliteStore(std::move(*attempt.connection)));
    }

    // From here on the file cannot be used as it is: one error line says
    // what happened and what the game goes on with.
    MemoryStore::Values values = SalvageValues(path, knownKeys);
    const std::string head = "Store file " + name + " " + attempt.problem + "; ";
    const std::string inMemory = "the store runs in memory for this run, from the " +
                                 ValuesText(values.size()) + " that could still be read";
    if (!attempt.damaged) {
        Log::Error(head + "it is left where it is, and " + inMemory + "; nothing written this run will be kept");
        return InMemory(std::move(values));
    }

    // The fresh file is complete before the damaged one moves: see SqliteFreshFile.h.
    if (auto problem = WriteFreshFile(path, values)) {
        Log::Error(head + "no fresh file can be made (" + *problem +
                   "), so it stays as it is and " + inMemory);
        return InMemory(std::move(values));
    }
    SetAsideResult aside = SetAside(path);
    if (aside.failure) {
        Log::Error(head + "it cannot be set aside (" + *aside.failure + "), so " + inMemory);
        return InMemory(std::move(values));
    }
    const std::string kept = head + "it was kept as " + aside.storeCopy.filename().string();
    std::optional<std::string> problem = PutFreshFileInPlace(path);
    if (!problem) {
        OpenAttempt fresh = OpenOrCreate(path);
        if (fresh.connection) {
            Log::Error(kept + " and a fresh file holds the " + ValuesText(values.size()) +
                       " that could still be read");
            return std::unique_ptr<KeyValueStore>(new SqliteStore(std::move(*fresh.connection)));
        }
        problem = fresh.problem;
    }
    Log::Error(kept + ", but the fresh file cannot be used (" + *problem + "), so " + inMemory);
    return InMemory(std::move(values));
}

int32_t SqliteStore::GetInt(std::string_view key) const {
    if (auto found = unsaved_.find(key); found != unsaved_.end()) return found->second;

    int32_t value = 0;
    if (!BindKey(read_, key)) return value;
    limit_->Allow(kCallBudget);
    int code = sqlite3_step(read_);
    if (code == SQLITE_ROW) {
        value = sqlite3_column_int(read_, 0);
    } else if (code != SQLITE_DONE) {
        Log::Error("Store file cannot read " + std::string(key) + ": " + sqlite3_errmsg(db_));
    }
    Rewind(read_);
    return value;
}

std::optional<std::string> SqliteStore::WriteWaiting() {
    const bool several = unsaved_.size() > 1;
    if (several) {
        if (auto failure = Exec(db_, "BEGIN IMMEDIATE")) return failure->message;
    }
    std::optional<std::string> problem;
    for (const auto& [key, value] : unsaved_) {
        bool saved = BindKey(write_, key) && sqlite3_bind_int(write_, 2, value) == SQLITE_OK &&
                     sqlite3_step(write_) == SQLITE_DONE;
        if (!saved) problem = sqlite3_errmsg(db_);
        Rewind(write_);
        if (problem) break;
    }
    if (several && !problem) {
        if (auto failure = Exec(db_, "COMMIT")) problem = failure->message;
    }
    if (several && problem && !sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    if (!problem) unsaved_.clear();
    return problem;
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    const bool wasSaving = unsaved_.empty();
    unsaved_.insert_or_assign(std::string(key), value);
    limit_->Allow(kCallBudget);
    std::optional<std::string> problem = WriteWaiting();
    if (!problem) {
        if (!wasSaving) Log::Debug("Store file saves again; the values that were waiting are in it");
        return;
    }
    // One line and one notice per spell of failures, not one per tap.
    if (wasSaving) {
        noticeDue_ = true;
        Log::Error("Store file cannot save " + std::string(key) + " = " + std::to_string(value) + " (" + *problem +
                   "); it is kept in memory and saved with the next write that succeeds");
    }
}

bool SqliteStore::TakeSaveTroubleNotice() { return std::exchange(noticeDue_, false); }

}  // namespace engine
