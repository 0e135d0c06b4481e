#pragma once
// The one table of the store file, and the SQL that reads and writes it.
// Keys and values only ever reach SQL as bound parameters (?1, ?2).

namespace engine::sqlite_detail {

// The table, as written after "CREATE TABLE": once, for the statement that
// makes it and for the comparison with what SQLite keeps in the file's
// schema. Without rowid, the rows live in key order in one b-tree, so a walk
// in key order (forward or backward) reads them straight off the pages.
#define ZV_KV_TABLE                       \
    "kv ("                                \
    " key TEXT PRIMARY KEY NOT NULL,"     \
    " value INTEGER NOT NULL"             \
    ") WITHOUT ROWID"

inline constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS " ZV_KV_TABLE;

// kCreateTable as SQLite keeps it. A file whose schema holds anything else
// (a trigger, a view, an index, another table) is not one the game made.
inline constexpr const char* kTableAsStored = "CREATE TABLE " ZV_KV_TABLE;

#undef ZV_KV_TABLE

inline constexpr const char* kSelectValue = "SELECT value FROM kv WHERE key = ?1";

inline constexpr const char* kUpsertValue =
    "INSERT INTO kv (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";

inline constexpr const char* kSelectAllForward = "SELECT key, value FROM kv ORDER BY key ASC";
inline constexpr const char* kSelectAllBackward = "SELECT key, value FROM kv ORDER BY key DESC";

}  // namespace engine::sqlite_detail
