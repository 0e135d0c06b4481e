#include "engine/backends/sqlite/SqliteSalvage.h"

#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "engine/backends/sqlite/SqliteHandles.h"
#include "engine/backends/sqlite/SqliteSchema.h"

namespace engine::sqlite_detail {
namespace fs = std::filesystem;

namespace {

// Adds the rows that the statement yields until it ends or meets damage.
void ReadRowsUntilDamage(sqlite3_stmt* statement, MemoryStore::Values* values) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
        if (sqlite3_column_type(statement, 0) != SQLITE_TEXT ||
            sqlite3_column_type(statement, 1) != SQLITE_INTEGER) {
            continue;
        }
        sqlite3_int64 value = sqlite3_column_int64(statement, 1);
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            continue;
        }
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        int keySize = sqlite3_column_bytes(statement, 0);
        // The first reading of a key wins; the backward walk only fills gaps.
        values->emplace(std::string(key, static_cast<size_t>(keySize)),
                        static_cast<int32_t>(value));
    }
}

// Opens the file named by uri read-only and adds the rows that can be read,
// walking forward and then backward. False when the rows cannot be reached at all.
bool ReadRows(const std::string& uri, MemoryStore::Values* values) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DatabasePtr db(raw);
    if (code != SQLITE_OK) return false;
    // Leave the log where it is: it belongs with the damaged file.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Check each cell as it is read, so damage stops a walk instead of
    // yielding rows made of garbage.
    Exec(db.get(), "PRAGMA cell_size_check = ON");
    // A file cut short is refused as a whole unless the schema may be
    // "written"; on a read-only connection this only lifts that refusal.
    Exec(db.get(), "PRAGMA writable_schema = ON");

    bool reached = false;
    for (const char* sql : {kSelectAllForward, kSelectAllBackward}) {
        StatementPtr statement;
        if (Prepare(db.get(), sql, &statement, false)) continue;
        reached = true;
        ReadRowsUntilDamage(statement.get(), values);
    }
    return reached;
}

// The path as the path part of a "file:" URI: '%', '?' and '#' escaped.
std::string UriPath(const fs::path& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            escaped += '%';
            escaped += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            escaped += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

MemoryStore::Values SalvageValues(const fs::path& path) {
    MemoryStore::Values values;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return values;
    // Reading a file with a log needs its index beside it; in a folder that
    // cannot be written, where none can be made, read the file without its log.
    if (!ReadRows("file:" + UriPath(path), &values)) {
        ReadRows("file:" + UriPath(path) + "?immutable=1", &values);
    }
    return values;
}

}  // namespace engine::sqlite_detail
