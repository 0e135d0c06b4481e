/*
 * Wraps SQLite's C calls so that failures come back as values and statements are owned by handles.
 * Prepare underlies QueryText, and errors are turned into a code and message by LastFailure.
 * WorkLimit keeps a deadline that SQLite polls through a callback while statements run.
 */
#include "engine/backends/sqlite/SqliteHandles.h"

namespace engine::sqlite_detail {

SqlFailure LastFailure(sqlite3* db, int code) {
    // The message is copied, as a later call on the connection may overwrite SQLite's own text.
    // Without a connection, only the code's general text is available.
    return SqlFailure{code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

std::optional<SqlFailure> Prepare(sqlite3* db, const char* sql, StatementPtr* statement,
                                  bool persistent) {
    sqlite3_stmt* raw = nullptr;
    int code =
        sqlite3_prepare_v3(db, sql, -1, persistent ? SQLITE_PREPARE_PERSISTENT : 0, &raw, nullptr);
    statement->reset(raw);
    if (code != SQLITE_OK) return LastFailure(db, code);
    return std::nullopt;
}

std::optional<SqlFailure> Exec(sqlite3* db, const char* sql) {
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return LastFailure(db, code);
    return std::nullopt;
}

TextResult QueryText(sqlite3* db, const char* sql) {
    TextResult result;
    StatementPtr statement;
    if (auto failure = Prepare(db, sql, &statement, false)) {
        result.failure = failure;
        return result;
    }
    int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied before the statement is finalized on
        // return.
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        if (text != nullptr) result.text = reinterpret_cast<const char*>(text);
    } else if (code != SQLITE_DONE) {
        result.failure = LastFailure(db, code);
    }
    return result;
}

bool DistrustSchema(sqlite3* db, bool defensive) {
    int off = 1;
    // Each setting is read back through the last argument. The first refusal skips the remaining
    // calls.
    bool ok = sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &off) == SQLITE_OK && off == 0;
    ok = ok && sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, &off) == SQLITE_OK && off == 0;
    ok = ok && sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &off) == SQLITE_OK && off == 0;
    if (defensive) {
        int on = 0;
        ok = ok && sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &on) == SQLITE_OK && on == 1;
    }
    return ok;
}

void WorkLimit::Attach(sqlite3* db) {
    // Looked at every 10 000 virtual machine steps: a few microseconds.
    sqlite3_progress_handler(db, 10'000, &WorkLimit::Check, this);
}

// The budget is shared by all statements until the next call, not granted to each. Before the
// first call the deadline is the clock's maximum, so nothing is interrupted.
void WorkLimit::Allow(std::chrono::milliseconds budget) { deadline_ = std::chrono::steady_clock::now() + budget; }

int WorkLimit::Check(void* self) {
    return std::chrono::steady_clock::now() > static_cast<WorkLimit*>(self)->deadline_ ? 1 : 0;
}

}  // namespace engine::sqlite_detail
