#include "engine/backends/sqlite/SqliteStore.h"

#include "engine/backends/sqlite/SqliteConnection.h"
#include "engine/backends/sqlite/SqliteFiles.h"
#include "engine/backends/sqlite/SqliteSalvage.h"
#include "engine/core/Log.h"

#include <limits>
#include <string>
#include <system_error>
#include <utility>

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

std::unique_ptr<KeyValueStore> InMemory(MemoryStore::Values values) {
    return std::make_unique<MemoryStore>(std::move(values));
}

}  // namespace

SqliteStore::SqliteStore(Connection connection)
    : db_(connection.db.release()),
      read_(connection.read.release()),
      write_(connection.write.release()) {}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(read_);
    sqlite3_finalize(write_);
    // The last connection to close copies the log into the file.
    sqlite3_close_v2(db_);
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const fs::path& path) {
    const std::string name = path.string();
    std::error_code ignored;  // a folder that cannot be made shows up below
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);

    OpenAttempt attempt = OpenOrCreate(path);
    if (attempt.connection) {
        Log::Debug("Store file opened: " + name);
        return std::unique_ptr<KeyValueStore>(new SqliteStore(std::move(*attempt.connection)));
    }

    MemoryStore::Values values = SalvageValues(path);
    const std::string head = "Store file " + name + " ";
    if (!attempt.damaged) {
        Log::Error(head + attempt.problem + "; " + ValuesText(values.size()) +
                   " read from it are kept in memory and this run's progress will not be saved");
        return InMemory(std::move(values));
    }

    const std::string damage = head + attempt.problem + " (damaged); ";
    SetAsideResult aside = SetAside(path);
    if (aside.failure) {
        Log::Error(damage + "it cannot be set aside (" + *aside.failure + "), so " +
                   ValuesText(values.size()) +
                   " read from it are kept in memory and this run's progress will not be saved");
        return InMemory(std::move(values));
    }

    const std::string kept = damage + "kept it as " + aside.storeCopy.filename().string() + ", ";
    std::optional<std::string> freshProblem = CreateFreshFile(path, values);
    if (!freshProblem) {
        OpenAttempt fresh = OpenOrCreate(path);
        if (fresh.connection) {
            Log::Error(kept + "started a fresh store with the " + ValuesText(values.size()) +
                       " that could be read");
            return std::unique_ptr<KeyValueStore>(new SqliteStore(std::move(*fresh.connection)));
        }
        freshProblem = fresh.problem;
    }
    Log::Error(kept + "but a fresh store cannot be made (" + *freshProblem + "), so " +
               ValuesText(values.size()) +
               " read from it are kept in memory and this run's progress will not be saved");
    return InMemory(std::move(values));
}

int32_t SqliteStore::GetInt(std::string_view key) const {
    if (auto found = unsaved_.find(key); found != unsaved_.end()) return found->second;

    int32_t value = 0;
    if (!BindKey(read_, key)) return value;
    int code = sqlite3_step(read_);
    if (code == SQLITE_ROW) {
        value = sqlite3_column_int(read_, 0);
    } else if (code != SQLITE_DONE) {
        Log::Error("Store file cannot read " + std::string(key) + ": " + sqlite3_errmsg(db_));
    }
    Rewind(read_);
    return value;
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    bool saved = BindKey(write_, key) && sqlite3_bind_int(write_, 2, value) == SQLITE_OK &&
                 sqlite3_step(write_) == SQLITE_DONE;
    if (saved) {
        if (auto found = unsaved_.find(key); found != unsaved_.end()) unsaved_.erase(found);
    } else {
        Log::Error("Store file cannot save " + std::string(key) + " = " +
                   std::to_string(value) + " (" + sqlite3_errmsg(db_) +
                   "); it is kept in memory for this run");
        unsaved_.insert_or_assign(std::string(key), value);
    }
    Rewind(write_);
}

}  // namespace engine
