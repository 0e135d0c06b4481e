#include "engine/backends/sqlite/SqliteSalvage.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>
#include <optional>
#include <limits>
#include <string>
#include <system_error>

#include "engine/backends/sqlite/SqliteFiles.h"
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

// The game writes a few hundred rows; a walk reads at most this many, so a
// file stuffed with junk rows costs a bounded time to salvage.
constexpr size_t kMostRowsWalked = 5000;

// The rows that the statement yields until it ends, meets damage or has
// read kMostRowsWalked; with `known` given, only rows under those keys.
std::vector<Row> WalkUntilDamage(sqlite3_stmt* statement, const std::set<std::string, std::less<>>& known) {
    std::vector<Row> rows;
    for (size_t read = 0; read < kMostRowsWalked && sqlite3_step(statement) == SQLITE_ROW; ++read) {
        auto row = ReadRow(statement);
        if (row && (known.empty() || known.count(row->key))) rows.push_back(std::move(*row));
    }
    return rows;
}

// A walk reads the rows in the order they sit on the pages, which is key
// order for a sound file. A damaged key sits where the old key belonged, out
// of order with its neighbours (and may repeat another key). Keeps the run
// of rows whose keys rise strictly in walk order that holds the most known
// keys, then the most rows, and drops the rest: when either of two rows
// could be the damaged one, the row under a key the caller knows stays.
// Quadratic in the rows of one walk: a few hundred for this store, and never
// more than kMostRowsWalked.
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

// Reading a damaged file, all walks and lookups together, stops after this.
constexpr std::chrono::milliseconds kSalvageBudget{5000};

// A read-only connection to the file named by uri, checking each cell's
// size as it is read (`checkCells`) or not, running none of the file's own
// SQL and within `limit`. Null when it cannot be opened.
DatabasePtr OpenForReading(const std::string& uri, bool checkCells, WorkLimit* limit) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DatabasePtr db(raw);
    if (code != SQLITE_OK) return nullptr;
    if (!DistrustSchema(db.get(), /*defensive=*/false)) return nullptr;
    limit->Attach(db.get());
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
          WorkLimit* limit, Reading* reading) {
    DatabasePtr db = OpenForReading(uri, checkCells, limit);
    if (!db) return;
    for (const char* sql : {kSelectAllForward, kSelectAllBackward}) {
        StatementPtr statement;
        if (Prepare(db.get(), sql, &statement, false)) continue;
        reading->reached = true;
        std::vector<Row> walk = WalkUntilDamage(statement.get(), known);
        if (sql == kSelectAllBackward) std::reverse(walk.begin(), walk.end());
        for (Row& row : RowsInKeyOrder(std::move(walk), known)) reading->Take(std::move(row.key), row.value);
    }
}

// Looks up each of `keys` not found yet. A lookup finds a key where it
// belongs in key order, so it reaches rows between two damaged places, and
// settles a key that the walks read with two values.
void LookUp(const std::string& uri, bool checkCells, const std::vector<std::string>& keys, WorkLimit* limit,
            Reading* reading) {
    DatabasePtr db = OpenForReading(uri, checkCells, limit);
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

// The file's "file:" URI: "file://", an empty authority, and the absolute
// path with '%', '?' and '#' escaped. Written as "file:" + path, a path
// starting with "//" (HOME=/) would be read as a host name instead.
std::string FileUri(const fs::path& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) absolute = path;
    std::string escaped = "file://";
    for (char c : absolute.string()) {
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
    std::string uri = FileUri(path);
    // Without a log there is nothing but the file to read: read it as it
    // is, with no locks and without making a log and index beside it, which
    // would get the file's own permissions and outlast this run (a
    // read-only file would leave read-only side files behind).
    const fs::path log = SidePath(path, "-wal");
    bool noLog = !PathExists(log) || (fs::is_regular_file(log, error) && fs::file_size(log, error) == 0 && !error);
    if (noLog) uri += "?immutable=1";
    const std::set<std::string, std::less<>> known(knownKeys.begin(), knownKeys.end());
    Reading reading;
    WorkLimit limit;
    limit.Allow(kSalvageBudget);
    // Checked cells first: a damaged cell stops the walk before it yields
    // garbage. Then unchecked, on a connection of its own (a schema that
    // failed to load stays failed on its connection): that gets past a
    // damaged divider in a page above the rows, or a header whose page
    // layout field was hit.
    for (bool checkCells : {true, false}) Walk(uri, checkCells, known, &limit, &reading);
    if (!reading.reached && !noLog) {
        uri += "?immutable=1";
        for (bool checkCells : {true, false}) Walk(uri, checkCells, known, &limit, &reading);
    }
    std::vector<std::string> keys(reading.unsure.begin(), reading.unsure.end());
    for (const std::string& key : reading.unsure) reading.values.erase(key);
    keys.insert(keys.end(), knownKeys.begin(), knownKeys.end());
    for (bool checkCells : {true, false}) LookUp(uri, checkCells, keys, &limit, &reading);
    return std::move(reading.values);
}

}  // namespace engine::sqlite_detail
