// The SQLite store faced with a damaged or unusable file: it always opens,
// keeps the damaged file aside untouched, carries over what can be read and
// says so in one error line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/store/MemoryStore.h"
#include "tests/engine/store_test_support.h"

namespace {
namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::MemoryStore;
using engine::SqliteStore;
using namespace store_test;

// The generator is seeded with a fixed number and its output is laid down by the C++ standard, so
// one seed gives the same bytes in each run and a failing damage case can be repeated. Only the
// low byte of each draw is used.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
    return bytes;
}

// Appends to the file name with +=, where / would make a path inside the store: "progress.db" and
// "-wal" give "progress.db-wal", the sibling name under which SQLite looks for its log.
fs::path Side(const fs::path& store, const char* suffix) {
    fs::path side = store;
    side += suffix;
    return side;
}

// The file's bytes, even when it may not be read; its permissions stay as they were.
std::string ReadBytesOfAnyFile(const fs::path& file) {
    // A folder or a missing file gives an empty string instead of an error. The folder case relies
    // on this to keep its place in the list of damaged bytes.
    if (!fs::is_regular_file(file)) return {};
    const fs::perms permissions = fs::status(file).permissions();
    // Read permission is added just for the read, then the saved permissions are put back, so
    // looking at a file does not alter what is being tested.
    fs::permissions(file, permissions | fs::perms::owner_read);
    std::string bytes = ReadBytes(file);
    fs::permissions(file, permissions);
    return bytes;
}

// Leaves a sound write-ahead log of another store at path, and no store file.
void LeaveStrayLog(const fs::path& path) {
    // The old store goes first, so that SQLite starts a new database at this path and the log
    // shares no history with the progress written before.
    fs::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Closing the last connection normally copies the log into the database and deletes it. With
    // this switch the log stays on disk, holding the STRAY row.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL;"
                 "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
                 " WITHOUT ROWID;"
                 "INSERT INTO kv VALUES ('STRAY', 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // What remains is a well-formed log with nothing beside it, unlike the logs of random bytes
    // used by other cases. Its contents could really be replayed.
    fs::remove(path);
    fs::remove(Side(path, "-shm"));
}

// Adds sql to the file's schema, through a connection of its own.
void AddToSchema(const fs::path& store, const char* sql) {
    // The connection is closed again before returning, so the store under test meets a changed
    // schema and not a lock.
    sqlite3* db = nullptr;
    sqlite3_open(store.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A range and not an exact count, because how many rows are lost depends on how SQLite spread them
// over the pages that were hit.
enum class Survivors {
    None,  // nothing readable is left
    Some,  // at least a quarter, and not all
    All,
};

// One row of the test table. The change in apply is made while no store is open on the path, and
// setAside holds plain file names, looked up in the folder of the store.
struct Damage {
    const char* name;
    std::function<void(const fs::path& store)> apply;
    bool isDamage;                      // false: the store must open as it is, nothing set aside
    Survivors survivors;                // how many of the written values must be carried over
    std::vector<const char*> setAside;  // files that must be kept aside, as they were
};

// GoogleTest finds this function by the type of its argument, so it must stay in the namespace of
// Damage. A failure then names the kind of damage instead of dumping the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// The cases go from harm to the file itself, through harm to the log and its index, to files that
// are well formed but carry SQL of their own. Those last ones lose no row, yet still count as
// damage and are replaced.
std::vector<Damage> DamageKinds() {
    return {
        // The progress fills two leaf pages behind a root page: this cuts off the
        // last leaf, which only a walk from the first key gets past.
        {"file cut to three quarters of its length",
         [](const fs::path& store) { fs::resize_file(store, fs::file_size(store) / 4 * 3); },
         true,
         Survivors::Some,
         {"progress.db"}},
        // This hits the first leaf, which only a walk from the last key gets past.
        {"random bytes over the middle of the file",
         [](const fs::path& store) {
             // Noise of equal length is swapped in, so the file size and the place of every later
             // page stay the same. In a file of 16384 bytes it would cover bytes 8192 to 8791. The
             // file must have at least 600 bytes after its middle, or the replacement would
             // lengthen it.
             std::string bytes = ReadBytes(store);
             std::string noise = RandomBytes(600, 7);
             bytes.replace(bytes.size() / 2, noise.size(), noise);
             WriteBytes(store, bytes);
         },
         true,
         Survivors::Some,
         {"progress.db"}},
        {"random bytes in place of the whole file",
         [](const fs::path& store) { WriteBytes(store, RandomBytes(fs::file_size(store), 11)); },
         true,
         Survivors::None,
         {"progress.db"}},
        {"empty file",
         [](const fs::path& store) { fs::resize_file(store, 0); },
         true,
         Survivors::None,
         {"progress.db"}},
        {"folder in place of the file",
         [](const fs::path& store) {
             // The file has to go before a folder can take its name.
             fs::remove(store);
             fs::create_directory(store);
             // Gives the folder some content, by which the test recognises it after it has been
             // set aside.
             WriteBytes(store / "note.txt", "not a store");
         },
         true,
         Survivors::None,
         {"progress.db"}},
        {"garbage write-ahead log",
         [](const fs::path& store) { WriteBytes(Side(store, "-wal"), RandomBytes(4096, 13)); },
         true,
         Survivors::All,
         {"progress.db", "progress.db-wal"}},
        {"write-ahead log cut inside its header",
         [](const fs::path& store) { WriteBytes(Side(store, "-wal"), RandomBytes(20, 17)); },
         true,
         Survivors::All,
         {"progress.db", "progress.db-wal"}},
        {"write-ahead log of another store, and no file",
         [](const fs::path& store) { LeaveStrayLog(store); },
         true,
         Survivors::None,
         {"progress.db-wal"}},
        {"garbage log index, which SQLite rebuilds",
         [](const fs::path& store) { WriteBytes(Side(store, "-shm"), RandomBytes(32768, 19)); },
         false,
         Survivors::All,
         {}},
        // SQLite then opens it, reads every row and refuses every write.
        {"write version in the header raised",
         [](const fs::path& store) {
             // Byte 18 of the header is the write version and byte 19 the read version. Leaving
             // byte 19 alone is what keeps the rows readable while writes are refused.
             std::string bytes = ReadBytes(store);
             bytes[18] = '\x7f';
             WriteBytes(store, bytes);
         },
         true,
         Survivors::All,
         {"progress.db"}},
        // None of the file's own SQL may run: not even at the first write.
        {"trigger that rewrites every value",
         [](const fs::path& store) {
             // If this trigger ran while values were carried over, they would turn into 666 and
             // the count of kept values would fall short.
             AddToSchema(store, "CREATE TRIGGER rewrite AFTER INSERT ON kv BEGIN UPDATE kv SET value = 666; END");
         },
         true,
         Survivors::All,
         {"progress.db"}},
        {"trigger that never ends",
         [](const fs::path& store) {
             // The recursive query has no end condition, so the count would go on for good. A
             // recovery that fired this trigger would hang at its first insert instead of failing.
             AddToSchema(store,
                         "CREATE TRIGGER spin BEFORE INSERT ON kv BEGIN SELECT count(*) FROM (WITH RECURSIVE"
                         " c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c); END");
         },
         true,
         Survivors::All,
         {"progress.db"}},
        {"view beside the table",
         [](const fs::path& store) { AddToSchema(store, "CREATE VIEW everything AS SELECT * FROM kv"); },
         true,
         Survivors::All,
         {"progress.db"}},
    };
}

// GoogleTest builds a new fixture for each kind of damage, so each starts in a folder of its own
// and finds no leftovers from the kind before.
class DamagedStoreTest : public testing::TestWithParam<Damage> {
protected:
    fs::path StorePath() const { return folder_.Path() / "progress.db"; }
    ScratchFolder folder_;
};

// Runs in four steps: write a sound store, damage it, open it and compare what was recovered and
// set aside, then reopen it to show that the recovery is over and is not repeated.
TEST_P(DamagedStoreTest, OpensKeepsTheDamagedFileAndCarriesOverWhatCanBeRead) {
    const Damage& damage = GetParam();
    const MemoryStore::Values progress = ProgressValues();
    const int all = static_cast<int>(progress.size());
    {
        // The block closes the store before the damage is applied, so no open connection can write
        // over it or hold the file.
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
        WriteAll(*store, progress);
    }
    damage.apply(StorePath());
    std::vector<std::string> damagedBytes;
    // Taken after the damage and before the store is opened again, as the reference for the copies
    // set aside. Entry i belongs to damage.setAside[i], which the comparison below relies on.
    for (const char* name : damage.setAside) {
        fs::path file = folder_.Path() / name;
        damagedBytes.push_back(ReadBytesOfAnyFile(file));
    }

    std::unique_ptr<KeyValueStore> store;
    Kept kept;
    {
        // Stands before the open so that it collects what the recovery logs. The block ends it
        // before a second one is made for the reopening.
        ErrorLines errors;
        store = SqliteStore::Open(StorePath());
        // Open can also fall back to a MemoryStore, which could hold the same values, so the type
        // is checked and not just the contents.
        ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr) << "a fresh file is made";
        kept = CountKept(*store, progress);
        // An assertion that stops the test, because the next check reads the first line and needs
        // it to exist.
        ASSERT_EQ(errors.Lines().size(), damage.isDamage ? 1u : 0u);
        if (damage.isDamage) {
            EXPECT_NE(errors.Lines()[0].find("progress.db"), std::string::npos);
        }
    }
    // Holds for every kind of damage: a value may be lost where the case allows it, but none may
    // come back wrong.
    EXPECT_EQ(kept.wrong, 0);
    switch (damage.survivors) {
        case Survivors::None:
            EXPECT_EQ(kept.kept, 0);
            break;
        case Survivors::Some:
            // With 100 values, 25 to 99 would pass. The upper bound matters too: if everything
            // survived, the damage would have missed the rows and the case would prove nothing.
            EXPECT_GE(kept.kept, all / 4);
            EXPECT_LT(kept.kept, all);
            break;
        case Survivors::All:
            EXPECT_EQ(kept.kept, all);
            break;
    }
    // LeaveStrayLog wrote 1 under this key, and a key without a value reads as 0, so a replayed
    // log would show here.
    EXPECT_EQ(store->GetInt("STRAY"), 0) << "a stray log is not replayed into the fresh file";

    // Each damaged file is kept as it was, under its name + ".corrupt-<time>".
    const std::vector<std::string> aside = SetAsideNames(folder_.Path());
    EXPECT_EQ(aside.empty(), !damage.isDamage);
    for (size_t i = 0; i < damage.setAside.size(); ++i) {
        const std::string prefix = std::string(damage.setAside[i]) + ".corrupt-";
        // Searching backwards from position 0 can match at the start of the name only.
        // "progress.db.corrupt-" therefore does not match "progress.db-wal.corrupt-...", and the
        // store and its log are told apart.
        auto copy = std::find_if(aside.begin(), aside.end(), [&](const std::string& name) {
            return name.rfind(prefix, 0) == 0;
        });
        ASSERT_NE(copy, aside.end()) << prefix;
        const fs::path copyPath = folder_.Path() / *copy;
        // A folder has no bytes to compare, so the note written into it stands for its contents.
        if (fs::is_directory(copyPath)) {
            EXPECT_TRUE(fs::exists(copyPath / "note.txt"));
        } else {
            // Compared inside EXPECT_TRUE so that a failure prints the file name and not two
            // binary files.
            EXPECT_TRUE(ReadBytesOfAnyFile(copyPath) == damagedBytes[i]) << *copy << " was changed";
        }
    }

    // The fresh file is sound: it keeps a new write, and opens without a word.
    store->SetInt("AFTER_RECOVERY", -42);
    // Closes the file first, so that the check and the second open work on what was really saved.
    store.reset();
    EXPECT_EQ(IntegrityCheck(StorePath()), "ok");
    ErrorLines errors;
    store = SqliteStore::Open(StorePath());
    EXPECT_EQ(store->GetInt("AFTER_RECOVERY"), -42);
    // The same number of values as after the recovery, and below the same number of files set
    // aside: the second open neither loses anything nor recovers again.
    EXPECT_EQ(CountKept(*store, progress).kept, kept.kept);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
    EXPECT_EQ(SetAsideNames(folder_.Path()).size(), aside.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest, testing::ValuesIn(DamageKinds()),
                         [](const testing::TestParamInfo<Damage>& info) {
                             // GoogleTest does not accept spaces or commas in a test name, so they
                             // are dropped: "empty file" becomes "emptyfile". Two kinds must still
                             // differ once that is done.
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 // isalnum is undefined for negative values other than EOF, and a
                                 // plain char may be negative, hence the cast.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// A sound file that the system will not let us read or write (left owned
// by root after a run with sudo, made read-only, in a read-only folder) is
// not damaged: it stays where it is, as it is, and opens again once the
// system allows.
struct Refusal {
    // Used unchanged as the test name, so it may hold no spaces or punctuation.
    const char* name;
    fs::perms file;
    // Each case keeps owner_exec here. Without it the file could not be reached by name at all,
    // which would be another kind of refusal.
    fs::perms folder;
    bool readable;  // its values can be read into memory
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusedStoreTest : public testing::TestWithParam<Refusal> {
protected:
    fs::path StorePath() const { return folder_.Path() / "progress.db"; }
    ScratchFolder folder_;
};

TEST_P(RefusedStoreTest, ASoundFileTheSystemRefusesRunsFromMemoryAndIsLeftAsItIs) {
    const Refusal& refusal = GetParam();
    // Root passes over permission bits, so for root the refusals below would have no effect. The
    // object lives until the end of the test, and where the bits cannot be made to count the test
    // is skipped.
    PermissionsBind bind;
    if (!bind.Binds()) GTEST_SKIP() << "root's permission overrides cannot be set aside";
    const MemoryStore::Values progress = ProgressValues();
    {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
        WriteAll(*store, progress);
    }
    // Read while the file still has its normal permissions, since one of the cases takes the read
    // permission away.
    const std::string bytes = ReadBytes(StorePath());
    fs::permissions(StorePath(), refusal.file);
    fs::permissions(folder_.Path(), refusal.folder);
    {
        ErrorLines errors;
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath(), {"SOUND_CONFIG"});
        ASSERT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
        ASSERT_EQ(errors.Lines().size(), 1u);
        EXPECT_NE(errors.Lines()[0].find("left where it is"), std::string::npos) << errors.Lines()[0];
        // 2 is the value written with the progress. Where the file cannot be read, the key has no
        // value and reads as 0.
        EXPECT_EQ(store->GetInt("SOUND_CONFIG"), refusal.readable ? 2 : 0);
        // Nothing has been written through this store yet, so the notice comes from the open
        // itself. Taking it clears it.
        EXPECT_TRUE(store->TakeSaveTroubleNotice()) << "the player is told";
        EXPECT_FALSE(store->TakeSaveTroubleNotice()) << "once";
        // This write must stay in memory. The byte comparison below would show it if it reached
        // the file.
        store->SetInt("SOUND_CONFIG", 1);
        EXPECT_EQ(store->GetInt("SOUND_CONFIG"), 1);
    }
    // Both permissions are restored before the checks: reading the bytes needs the file, and
    // SQLite has to create its own files in the folder when the store is reopened.
    fs::permissions(folder_.Path(), fs::perms::owner_all);
    fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(SetAsideNames(folder_.Path()).empty()) << "nothing was set aside";
    EXPECT_TRUE(ReadBytes(StorePath()) == bytes) << "the file is as it was";

    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_EQ(CountKept(*store, progress).kept, static_cast<int>(progress.size()));
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedStoreTest,
    testing::Values(Refusal{"FileThatMayNotBeRead", fs::perms::owner_write, fs::perms::owner_all, false},
                    Refusal{"FileThatMayNotBeWritten", fs::perms::owner_read, fs::perms::owner_all, true},
                    Refusal{"FileInAFolderThatMayNotBeWritten", fs::perms::owner_read | fs::perms::owner_write,
                            fs::perms::owner_read | fs::perms::owner_exec, true}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Damage that only a log shows, so that salvage has the whole file to read.
void DamageTheLog(const fs::path& store) { WriteBytes(Side(store, "-wal"), RandomBytes(4096, 37)); }

TEST(SalvagePathTest, APathStartingWithTwoSlashesIsSalvagedLikeAnyOther) {
    ScratchFolder folder;
    // What HOME=/ gives: "//.local/share/...". The system reads it as "/...".
    const fs::path path = "/" + (folder.Path() / "progress.db").string();
    // Makes sure the path has the form under test: a folder /tmp/x gives "//tmp/x/progress.db".
    // The slash is joined to a string because the / operator of a path would drop it before an
    // absolute path.
    ASSERT_EQ(path.string().rfind("//", 0), 0u);
    {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
        WriteAll(*store, ProgressValues());
    }
    // The store file itself stays whole, so a missing value could be blamed on the handling of the
    // path and not on the damage.
    DamageTheLog(path);
    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_EQ(CountKept(*store, ProgressValues()).kept, static_cast<int>(ProgressValues().size()));
    EXPECT_FALSE(SetAsideNames(folder.Path()).empty());
}

TEST(SalvageJunkTest, OnlyTheKeysTheGameKnowsAreCarriedOutOfAFileFullOfJunkRows) {
    ScratchFolder folder;
    const fs::path path = folder.Path() / "progress.db";
    const MemoryStore::Values progress = ProgressValues();
    std::vector<std::string> known;
    // The list handed to Open below, which decides what may be carried over.
    for (const auto& [key, value] : progress) known.push_back(key);
    {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
        WriteAll(*store, progress);
    }
    {
        // Junk keys sorting before, among and after the game's.
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // One transaction for all the inserts. Otherwise each of the 80000 rows would be committed
        // on its own, which is far slower.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO kv VALUES (?1, 7)", -1, &insert, nullptr);
        for (int i = 0; i < 80000; ++i) {
            // The remainder picks the prefix and the number keeps the primary key unique: 0 gives
            // "A0", 1 gives "STAGE_JUNK_1", 2 gives "z2". Each prefix gets about 26667 rows.
            const std::string key = std::string(i % 3 == 0 ? "A" : i % 3 == 1 ? "STAGE_JUNK_" : "z") + std::to_string(i);
            // SQLITE_TRANSIENT makes SQLite copy the text, as the string is gone at the end of the
            // pass.
            sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // A statement must be reset before it can be bound and run again.
            sqlite3_reset(insert);
        }
        // sqlite3_close refuses to close a connection that still has a statement open.
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    DamageTheLog(path);
    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path, known);
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_EQ(CountKept(*store, progress).kept, static_cast<int>(progress.size()));
    store.reset();

    sqlite3* db = nullptr;
    // Counted with SQLite directly, because a store is asked key by key and would not show rows
    // under keys nobody asks for. As every game value was found above, an equal count leaves no
    // room for junk.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), static_cast<int>(progress.size())) << "no junk in the fresh file";
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST(UnusableStoreTest, WithNoFolderToWriteInTheRunGoesOnInMemory) {
    ScratchFolder folder;
    // A file where the data folder should be: neither folder nor store can be made.
    WriteBytes(folder.Path() / "data", "a file, not a folder");
    ErrorLines errors;
    // The path leads through a regular file, which fails for root as well, so this test needs no
    // check of the permissions.
    std::unique_ptr<KeyValueStore> store =
        SqliteStore::Open(folder.Path() / "data" / "progress.db");
    ASSERT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("progress.db"), std::string::npos);
    store->SetInt("SOUND_CONFIG", 1);
    EXPECT_EQ(store->GetInt("SOUND_CONFIG"), 1);
}

TEST(UnusableStoreTest, ADamagedFileInAReadOnlyFolderIsReadIntoMemory) {
    PermissionsBind bind;
    if (!bind.Binds()) GTEST_SKIP() << "root's permission overrides cannot be set aside";
    ScratchFolder folder;
    const fs::path path = folder.Path() / "progress.db";
    {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
        WriteAll(*store, ProgressValues());
    }
    // Written before the folder is closed to writing, since a new file could not be created
    // afterwards.
    WriteBytes(Side(path, "-wal"), RandomBytes(4096, 23));
    // The store file stays writable, but renaming it or creating a fresh one beside it needs write
    // permission on the folder. The values can therefore be read but no repaired file put in
    // place.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
    ASSERT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
    EXPECT_EQ(errors.Lines().size(), 1u);
    Kept kept = CountKept(*store, ProgressValues());
    EXPECT_EQ(kept.kept, static_cast<int>(ProgressValues().size()));
}

// A run killed in the middle of a recovery or of the very first creation.
class CutShortTest : public testing::Test {
protected:
    fs::path StorePath() const { return folder_.Path() / "progress.db"; }
    // The tests plant files under this name to imitate a run that was killed before the new store
    // got its final name.
    fs::path FreshPath() const { return folder_.Path() / "progress.db.new"; }
    ScratchFolder folder_;
};

TEST_F(CutShortTest, ARecoveryKilledAfterSettingTheFileAsideIsFinished) {
    {
        // The fresh file was complete; the damaged file is already aside, but
        // its log is still here.
        std::unique_ptr<KeyValueStore> fresh = SqliteStore::Open(FreshPath());
        WriteAll(*fresh, ProgressValues());
    }
    // Stands for the log of the damaged file, which must not be applied to the fresh one.
    WriteBytes(Side(StorePath(), "-wal"), RandomBytes(4096, 29));

    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    Kept kept = CountKept(*store, ProgressValues());
    EXPECT_EQ(kept.kept, static_cast<int>(ProgressValues().size()));
    EXPECT_EQ(kept.wrong, 0);
    // The fresh file has become the store, so nothing is left under the temporary name.
    EXPECT_FALSE(fs::exists(FreshPath()));
    const std::vector<std::string> aside = SetAsideNames(folder_.Path());
    // Just the log is set aside here: there was no file under the store's own name to keep.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].rfind("progress.db-wal.corrupt-", 0), 0u) << aside[0];
    // Finishing an earlier recovery is silent, unlike a recovery that starts in this run, which
    // logs one line.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

TEST_F(CutShortTest, AFirstCreationKilledHalfwayStartsAgain) {
    WriteBytes(FreshPath(), "");  // created, but nothing written yet
    WriteBytes(Side(FreshPath(), "-journal"), RandomBytes(512, 31));

    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    // Written, closed and read through a second open, to show that the store made after the false
    // start really saves.
    store->SetInt("TUTORIAL_PLAY", 1);
    store.reset();
    EXPECT_EQ(SqliteStore::Open(StorePath())->GetInt("TUTORIAL_PLAY"), 1);
    EXPECT_FALSE(fs::exists(FreshPath()));
    EXPECT_FALSE(fs::exists(Side(FreshPath(), "-journal")));
    // The remains of a first creation hold no values, so they are removed and not kept aside like
    // a damaged store.
    EXPECT_TRUE(SetAsideNames(folder_.Path()).empty());
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

}  // namespace
