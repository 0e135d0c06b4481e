#pragma once
// The kill mode's look at a dead game's progress store: a copy of the files
// (progress.db and its -wal), so that the game's own files stay as they
// were, checked with SQLite's integrity check and read row by row.
// Header only, as the kill mode's own part.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "ProgressRules.h"
#include "StoreCopy.h"

namespace stress {

struct StoreLook {
    bool exists = false;   // progress.db is there
    std::string damage;    // what is wrong with the files; empty when nothing
    Values values;         // every key and value of the table
};

/// Copies `dataDir`'s store into `scratchDir` (emptied first) and reads the copy.
inline StoreLook LookAtStore(const std::filesystem::path& dataDir, const std::filesystem::path& scratchDir) {
    namespace fs = std::filesystem;
    StoreLook look;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir, ec))
        if (entry.path().filename().string().rfind("progress.db.corrupt-", 0) == 0)
            look.damage += "a file was set aside as damaged: " + entry.path().filename().string() + "; ";
    const fs::path db = dataDir / "progress.db";
    look.exists = fs::exists(db, ec);
    if (!look.exists) {
        if (fs::exists(dataDir / "progress.db-wal", ec)) look.damage += "progress.db-wal without progress.db; ";
        return look;
    }
    const fs::path copy = CopyStore(db, scratchDir, look.damage);
    sqlite3* raw = nullptr;
    // Read-write, so that SQLite recovers the copied WAL as the game would.
    if (sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        look.damage += std::string("does not open: ") + (raw ? sqlite3_errmsg(raw) : "no memory") + "; ";
        sqlite3_close(raw);
        return look;
    }
    auto query = [&](const char* sql, auto&& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) != SQLITE_OK) {
            look.damage += std::string(sql) + ": " + sqlite3_errmsg(raw) + "; ";
            return;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
        if (rc != SQLITE_DONE) look.damage += std::string(sql) + ": " + sqlite3_errmsg(raw) + "; ";
        sqlite3_finalize(st);
    };
    query("PRAGMA integrity_check", [&](sqlite3_stmt* st) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!text || std::string(text) != "ok")
            look.damage += std::string("integrity_check: ") + (text ? text : "?") + "; ";
    });
    bool hasTable = false;
    query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'", [&](sqlite3_stmt*) { hasTable = true; });
    // A store killed while it was being created may not have its table yet.
    if (hasTable)
        query("SELECT key, value FROM kv", [&](sqlite3_stmt* st) {
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            look.values[key ? key : ""] = sqlite3_column_int(st, 1);
        });
    sqlite3_close(raw);
    return look;
}

}  // namespace stress
