#pragma once
// The corrupt mode's own reading of a damaged store file, made with SQLite
// directly and apart from the store's recovery, to hold the store to: what
// this reading gets back, the store must have kept.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ProgressRules.h"
#include "StoreCopy.h"

namespace stress {

/// Copies the store file at `store` (and its side files, if any) into `scratch`
/// (which it empties first), opens the copy read-only and reads it two ways:
/// each of `keys` looked up by itself (damage on the way to one row loses
/// only that row), then every row walked in stored order, forward and back,
/// each walk up to the first error (which finds rows a lookup misses when
/// damage broke the keys' order). Returns the integer rows found, a lookup's
/// reading first.
Values ReadIndependently(const std::filesystem::path& store, const std::vector<std::string>& keys,
                         const std::filesystem::path& scratch);

}  // namespace stress

// ---- implementation (kept in the header: the tool's sources are listed one by one) ----

namespace stress {

inline Values ReadIndependently(const std::filesystem::path& store, const std::vector<std::string>& keys, const std::filesystem::path& scratch) {
    Values found;
    std::error_code error;
    if (!std::filesystem::is_regular_file(store, error)) return found;
    std::string problem;
    const std::filesystem::path copy = CopyStore(store, scratch, problem);
    if (!std::filesystem::is_regular_file(copy, error)) return found;

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return found;
    }
    // A file cut short is refused as a whole otherwise; read-only, this
    // changes nothing else.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* lookup = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &lookup, nullptr) == SQLITE_OK) {
        for (const std::string& key : keys) {
            sqlite3_bind_text(lookup, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (sqlite3_step(lookup) == SQLITE_ROW && sqlite3_column_type(lookup, 0) == SQLITE_INTEGER) {
                sqlite3_int64 v = sqlite3_column_int64(lookup, 0);
                if (v >= INT32_MIN && v <= INT32_MAX) found[key] = static_cast<int>(v);
            }
            sqlite3_reset(lookup);
            sqlite3_clear_bindings(lookup);
        }
    }
    sqlite3_finalize(lookup);
    for (const char* sql : {"SELECT key, value FROM kv ORDER BY key ASC", "SELECT key, value FROM kv ORDER BY key DESC"}) {
        sqlite3_stmt* walk = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &walk, nullptr) == SQLITE_OK) {
            while (sqlite3_step(walk) == SQLITE_ROW) {
                if (sqlite3_column_type(walk, 0) != SQLITE_TEXT || sqlite3_column_type(walk, 1) != SQLITE_INTEGER) continue;
                sqlite3_int64 v = sqlite3_column_int64(walk, 1);
                const char* key = reinterpret_cast<const char*>(sqlite3_column_text(walk, 0));
                if (v >= INT32_MIN && v <= INT32_MAX)
                    found.emplace(std::string(key, static_cast<size_t>(sqlite3_column_bytes(walk, 0))), static_cast<int>(v));
            }
        }
        sqlite3_finalize(walk);
    }
    sqlite3_close(db);
    return found;
}

}  // namespace stress
