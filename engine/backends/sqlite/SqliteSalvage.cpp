#include "engine/backends/sqlite/SqliteSalvage.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <optional>
#include <limits>
#include <string>
#include <system_error>

#include "engine/backends/sqlite/SqliteHandles.h"
#include "engine/backends/sqlite/SqliteSchema.h"

namespace engine::sqlite_detail {
namespace fs = std::filesystem;

namespace {

struct Row {
    std::string key;
    int32_t value;
};

// The row the statement stands on, if its key is text and its value a
// 32-bit integer.
std::optional<Row> ReadRow(sqlite3_stmt* statement) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT || sqlite3_column_type(statement, 1) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    sqlite3_int64 value = sqlite3_column_int64(statement, 1);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    int keySize = sqlite3_column_bytes(statement, 0);
    return Row{std::string(key, static_cast<size_t>(keySize)), static_cast<int32_t>(value)};
}

// The rows that the statement yields until it ends or meets damage.
std::vector<Row> WalkUntilDamage(sqlite3_stmt* statement) {
    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        if (auto row = ReadRow(statement)) rows.push_back(std::move(*row));
    }
    return rows;
}

// A walk reads the rows in the order they sit on the pages, which is key
// order for a sound file. A damaged key sits where the old key belonged, out
// of order with its neighbours (and may repeat another key). Keeps the run
// of rows whose keys rise strictly in walk order that holds the most known
// keys, then the most rows, and drops the rest: when either of two rows
// could be the damaged one, the row under a key the caller knows stays.
// Quadratic in the rows of one walk, a few hundred at most for this store.
std::vector<Row> RowsInKeyOrder(std::vector<Row> rows, const std::set<std::string, std::less<>>& known) {
    const size_t n = rows.size();
    std::vector<int64_t> best(n);
    std::vector<size_t> previous(n, SIZE_MAX);
    size_t end = SIZE_MAX;
    for (size_t i = 0; i < n; ++i) {
        const int64_t weight = known.count(rows[i].key) ? 1'000'000 : 1;
        best[i] = weight;
        for (size_t j = 0; j < i; ++j)
            if (rows[j].key < rows[i].key && best[j] + weight > best[i]) best[i] = best[j] + weight, previous[i] = j;
        if (end == SIZE_MAX || best[i] > best[end]) end = i;
    }
    std::vector<Row> kept;
    for (size_t i = end; i != SIZE_MAX; i = previous[i]) kept.push_back(std::move(rows[i]));
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// What the readings of a damaged file have found so far.
struct Reading {
    MemoryStore::Values values;
    std::set<std::string, std::less<>> unsure;  // read with two values: which is damaged is not known
    bool reached = false;                        // the table could be read at all

    void Take(std::string key, int32_t value) {
        auto [at, added] = values.emplace(std::move(key), value);
        if (!added && at->second != value) unsure.insert(at->first);
    }
};

// A read-only connection to the file named by uri, checking each cell's
// size as it is read (`checkCells`) or not. Null when it cannot be opened.
DatabasePtr OpenForReading(const std::string& uri, bool checkCells) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DatabasePtr db(raw);
    if (code != SQLITE_OK) return nullptr;
    // Leave the log where it is: it belongs with the damaged file.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A file cut short is refused as a whole unless the schema may be
    // "written"; on a read-only connection this only lifts that refusal.
    Exec(db.get(), "PRAGMA writable_schema = ON");
    Exec(db.get(), checkCells ? "PRAGMA cell_size_check = ON" : "PRAGMA cell_size_check = OFF");
    return db;
}

// Walks the rows forward and backward, each walk up to the first damage,
// keeping the rows that stand in key order.
void Walk(const std::string& uri, bool checkCells, const std::set<std::string, std::less<>>& known,
          Reading* reading) {
    DatabasePtr db = OpenForReading(uri, checkCells);
    if (!db) return;
    for (const char* sql : {kSelectAllForward, kSelectAllBackward}) {
        StatementPtr statement;
        if (Prepare(db.get(), sql, &statement, false)) continue;
        reading->reached = true;
        std::vector<Row> walk = WalkUntilDamage(statement.get());
        if (sql == kSelectAllBackward) std::reverse(walk.begin(), walk.end());
        for (Row& row : RowsInKeyOrder(std::move(walk), known)) reading->Take(std::move(row.key), row.value);
    }
}

// Looks up each of `keys` not found yet. A lookup finds a key where it
// belongs in key order, so it reaches rows between two damaged places, and
// settles a key that the walks read with two values.
void LookUp(const std::string& uri, bool checkCells, const std::vector<std::string>& keys, Reading* reading) {
    DatabasePtr db = OpenForReading(uri, checkCells);
    StatementPtr lookup;
    if (!db || Prepare(db.get(), kSelectValue, &lookup, false)) return;
    for (const std::string& key : keys) {
        if (reading->values.count(key)) continue;
        sqlite3_bind_text(lookup.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(lookup.get()) == SQLITE_ROW && sqlite3_column_type(lookup.get(), 0) == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(lookup.get(), 0);
            if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
                reading->values.emplace(key, static_cast<int32_t>(value));
        }
        sqlite3_reset(lookup.get());
        sqlite3_clear_bindings(lookup.get());
    }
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

MemoryStore::Values SalvageValues(const fs::path& path, const std::vector<std::string>& knownKeys) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {};
    // Reading a file with a log needs its index beside it; in a folder that
    // cannot be written, where none can be made, read the file without its log.
    std::string uri = "file:" + UriPath(path);
    const std::set<std::string, std::less<>> known(knownKeys.begin(), knownKeys.end());
    Reading reading;
    // Checked cells first: a damaged cell stops the walk before it yields
    // garbage. Then unchecked, on a connection of its own (a schema that
    // failed to load stays failed on its connection): that gets past a
    // damaged divider in a page above the rows, or a header whose page
    // layout field was hit.
    for (bool checkCells : {true, false}) Walk(uri, checkCells, known, &reading);
    if (!reading.reached) {
        uri += "?immutable=1";
        for (bool checkCells : {true, false}) Walk(uri, checkCells, known, &reading);
    }
    std::vector<std::string> keys(reading.unsure.begin(), reading.unsure.end());
    for (const std::string& key : reading.unsure) reading.values.erase(key);
    keys.insert(keys.end(), knownKeys.begin(), knownKeys.end());
    for (bool checkCells : {true, false}) LookUp(uri, checkCells, keys, &reading);
    return std::move(reading.values);
}

}  // namespace engine::sqlite_detail
