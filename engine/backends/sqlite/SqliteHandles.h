#pragma once
// Owning handles for SQLite connections and statements, and the few calls
// the store makes that only run SQL text of its own (never a key or a value).
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine::sqlite_detail {

struct CloseDatabase {
    // close_v2 never fails for want of finalized statements: the connection
    // closes once the last one is gone.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using DatabasePtr = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// What went wrong in one SQLite call: the result code and its message.
struct SqlFailure {
    int code = SQLITE_ERROR;  ///< extended result code
    std::string message;
};

/// Runs sql, which must be a fixed text (no key or value in it), to its end,
/// ignoring any rows. Returns the failure, or nothing when it ran.
std::optional<SqlFailure> Exec(sqlite3* db, const char* sql);

/// Runs sql (a fixed text) and returns the first column of its first row as
/// text ("" when there is no row or the column is NULL), or the failure.
struct TextResult {
    std::string text;
    std::optional<SqlFailure> failure;
};
TextResult QueryText(sqlite3* db, const char* sql);

/// Prepares sql (a fixed text) into *statement. persistent: the statement is
/// kept and reused for the whole life of the connection.
std::optional<SqlFailure> Prepare(sqlite3* db, const char* sql, StatementPtr* statement,
                                  bool persistent);

/// The failure that the connection's last call left behind.
SqlFailure LastFailure(sqlite3* db, int code);

/// A progress file is outside input: whatever SQL its schema holds must not
/// run. Turns off triggers and views and marks no schema SQL as trusted; with
/// `defensive`, also SQLite's defensive mode (which refuses the
/// writable_schema that reading a damaged file needs, so readers skip it).
/// Call right after opening, before the first statement. False when this
/// SQLite refused a setting.
bool DistrustSchema(sqlite3* db, bool defensive);

/// Bounds how long the statements of one connection may run: a statement
/// still running past the deadline is interrupted (it fails with
/// SQLITE_INTERRUPT), so that no file can keep the game busy for good.
/// Attach once per connection; the limit must outlive the connection's use.
class WorkLimit {
public:
    void Attach(sqlite3* db);
    /// Statements from now on may run until `budget` from now.
    void Allow(std::chrono::milliseconds budget);

private:
    static int Check(void* self);
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
};

}  // namespace engine::sqlite_detail
