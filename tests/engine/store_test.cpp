// The key-value store: what both stores promise, and what the SQLite store
// keeps across reopening, a killed process and the process's exit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/backends/sqlite/SqliteHandles.h"
#include "tests/engine/store_faulty_disk.h"
#include "tests/engine/store_test_support.h"

using StoreContractFolder = store_test::ScratchFolder;
#include "tests/engine/store_contract.h"

namespace {
namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::MemoryStore;
using engine::SqliteStore;
using namespace store_test;

// ---------------------------------------------------------------------------
// What every store promises (tests/engine/store_contract.h).

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContractTest,
    testing::Values(StoreKind{"Memory",
                              [](const fs::path&) { return std::make_unique<MemoryStore>(); }},
                    StoreKind{"Sqlite",
                              [](const fs::path& folder) {
                                  // Gets the folder of the test, so each contract test starts
                                  // without a file. The memory store takes the same argument and
                                  // ignores it, which lets one set of tests run on both.
                                  return SqliteStore::Open(folder / "progress.db");
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The SQLite store across runs.

class SqliteStoreTest : public testing::Test {
protected:
    fs::path StorePath() const { return folder_.Path() / "progress.db"; }

    // Opens the store and requires it to be the file store, not the fallback.
    std::unique_ptr<KeyValueStore> OpenFileStore() {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
        return store;
    }

    ScratchFolder folder_;
    // Lives as long as the test, so the counts checked below are totals over every store opened in
    // it, not the lines of the last one.
    ErrorLines errors_;
};

TEST_F(SqliteStoreTest, ReopeningKeepsEveryValueInMissingFolders) {
    // Two levels of folders that do not exist yet, which Open has to create.
    const fs::path path = folder_.Path() / "user" / "data" / "progress.db";
    const MemoryStore::Values progress = ProgressValues();
    {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
        ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
        WriteAll(*store, progress);
        store->SetInt("SOUND_CONFIG", 1);  // the last write wins
    }
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
    MemoryStore::Values expected = progress;
    // Replaces the first value, so an old value that survived in the file would not be counted as
    // kept.
    expected["SOUND_CONFIG"] = 1;
    Kept kept = CountKept(*store, expected);
    EXPECT_EQ(kept.kept, static_cast<int>(expected.size()));
    EXPECT_EQ(kept.wrong, 0);
    EXPECT_EQ(IntegrityCheck(path), "ok");
    EXPECT_TRUE(SetAsideNames(path.parent_path()).empty());
    EXPECT_TRUE(errors_.Lines().empty()) << errors_.Lines().front();
}

// A child process that writes "KILL_<i>" = i * 7 - 1000 for i = 0, 1, ... and
// reports each i on a pipe once SetInt has returned. It kills itself after
// `count` writes, or writes on until the parent kills it when count is 0.
struct ChildRun {
    std::set<int> reported;  // the writes the child saw return
    bool killed = false;     // it died of SIGKILL, as meant
};

std::string KillKey(int i) { return "KILL_" + std::to_string(i); }
// No i gives 0, as 1000 is not a multiple of 7: 142 gives -6 and 143 gives 1. A missing key, which
// reads as 0, can therefore not pass for a saved value.
int32_t KillValue(int i) { return i * 7 - 1000; }

// The child leaves through _exit or a signal on every path, so it does not run on into the
// parent's tests or exit handlers. The parent collects the reports and then learns how the child
// died.
ChildRun RunKilledWriter(const fs::path& path, int count, int killAfterReports) {
    int pipeEnds[2];
    // An empty result has killed set to false, which makes the caller's assertion fail.
    if (pipe(pipeEnds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
        // An exit code is not a signal, so killed stays false and the test fails instead of
        // passing on a memory store.
        if (dynamic_cast<SqliteStore*>(store.get()) == nullptr) _exit(3);
        for (int i = 0; count == 0 || i < count; ++i) {
            store->SetInt(KillKey(i), KillValue(i));
            // Sent only after SetInt has returned, so each number in the pipe stands for a write
            // that must survive.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
        // SIGKILL cannot be caught, so no destructor gets to close the store or tidy its log.
        raise(SIGKILL);
        _exit(5);
    }
    // While the parent held this end open, the read loop would not see the end of the pipe after
    // the child's death and would wait for good.
    close(pipeEnds[1]);
    ChildRun run;
    int i = 0;
    // Reads to the end: reports already in the pipe when the kill lands count.
    while (read(pipeEnds[0], &i, sizeof i) == sizeof i) {
        run.reported.insert(i);
        // The numbers are all different, so the set reaches this size once and one signal is sent.
        // The loop then drains the pipe, so more than 40 reports may come in when 40 were asked
        // for.
        if (killAfterReports > 0 && static_cast<int>(run.reported.size()) == killAfterReports) {
            kill(child, SIGKILL);
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    // Also makes sure that the child is gone, and its locks with it, before the caller opens the
    // file.
    waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}

TEST_F(SqliteStoreTest, EveryWriteThatReturnedSurvivesAKilledProcess) {
    struct Case {
        const char* name;
        int count;             // writes before the child kills itself; 0: until killed
        int killAfterReports;  // the parent kills after this many reports; 0: never
    };
    for (const Case& c : {Case{"kills itself after its writes", 60, 0},
                          Case{"killed in the middle of its writes", 0, 40}}) {
        SCOPED_TRACE(c.name);
        // A folder for each case, as both write the same keys and values and the first could
        // otherwise vouch for the second.
        ScratchFolder folder;
        const fs::path path = folder.Path() / "progress.db";
        ChildRun run = RunKilledWriter(path, c.count, c.killAfterReports);
        ASSERT_TRUE(run.killed);
        // A child that kills itself has reported each write by then, so the number is exact. For
        // the other case only the lower bound that follows can be given.
        if (c.count > 0) {
            EXPECT_EQ(static_cast<int>(run.reported.size()), c.count);
        }
        ASSERT_GE(static_cast<int>(run.reported.size()), c.killAfterReports);

        // Comes before the store is opened, so that a recovery inside Open could not hide damage
        // left by the kill.
        EXPECT_EQ(IntegrityCheck(path), "ok");
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
        ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
        // Looks at reported writes only. A last write may have been saved without its report
        // getting out, and that is no error.
        for (int i : run.reported) EXPECT_EQ(store->GetInt(KillKey(i)), KillValue(i)) << i;
        EXPECT_TRUE(SetAsideNames(folder.Path()).empty()) << "a kill is not damage";
    }
    EXPECT_TRUE(errors_.Lines().empty()) << errors_.Lines().front();
}

TEST_F(SqliteStoreTest, AStoreHeldUntilExitIsClosedCleanly) {
    // A store that lives in a static, destroyed by exit() after main's end.
    EXPECT_EXIT(
        {
            static std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
            store->SetInt("SOUND_CONFIG", 1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The block above runs in a child process, so this process has no store open and reads what
    // the child left on disk.
    std::unique_ptr<KeyValueStore> store = OpenFileStore();
    EXPECT_EQ(store->GetInt("SOUND_CONFIG"), 1);
    EXPECT_TRUE(errors_.Lines().empty()) << errors_.Lines().front();
}

// Another connection that holds the file's write lock, as another process would.
class WriteLock {
public:
    WriteLock(const fs::path& path, const char* lockSql) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        // Remembers whether the lock was obtained. Without it the tests would go on against a file
        // that is not locked.
        held_ = sqlite3_exec(db_, lockSql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() {
        // Ends the transaction opened by lockSql before the connection is closed, so whatever it
        // wrote is kept and not rolled back.
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    bool Held() const { return held_; }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

TEST_F(SqliteStoreTest, AWriteThatCannotBeSavedIsLoggedAndReadBackThisRun) {
    std::unique_ptr<KeyValueStore> store = OpenFileStore();
    store->SetInt("STAGE_CLEAR_KEY_01", 1);
    {
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. Readers are still let in, which the reads below depend on.
        WriteLock lock(StorePath(), "BEGIN IMMEDIATE");
        ASSERT_TRUE(lock.Held());
        store->SetInt("STAGE_CLEAR_KEY_02", 2);
        ASSERT_EQ(errors_.Lines().size(), 1u);
        EXPECT_NE(errors_.Lines()[0].find("STAGE_CLEAR_KEY_02"), std::string::npos);
        EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_02"), 2);
        EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_01"), 1) << "reads still work";
    }
    // A third value, different from the 2 that could not be saved, so the reopened store shows
    // that the later write is the one that lasted.
    store->SetInt("STAGE_CLEAR_KEY_02", 3);  // saved now the lock is gone
    store.reset();
    store = OpenFileStore();
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_02"), 3);
    EXPECT_EQ(errors_.Lines().size(), 1u);
}

TEST_F(SqliteStoreTest, AFileLockedByAnotherProcessIsLeftAloneAndTheRunGoesOnInMemory) {
    {
        std::unique_ptr<KeyValueStore> store = OpenFileStore();
        WriteAll(*store, ProgressValues());
    }
    {
        // An exclusive lock keeps even readers out.
        WriteLock lock(StorePath(),
                       "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                       "INSERT INTO kv VALUES ('OTHER', 1)");
        ASSERT_TRUE(lock.Held());
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
        // The file may be sound, but it cannot be read now, so the run uses memory and does not
        // make a new file over it.
        ASSERT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
        EXPECT_EQ(errors_.Lines().size(), 1u);
        store->SetInt("SOUND_CONFIG", 1);
        EXPECT_EQ(store->GetInt("SOUND_CONFIG"), 1);
    }
    EXPECT_TRUE(SetAsideNames(folder_.Path()).empty()) << "a locked file is not damage";
    std::unique_ptr<KeyValueStore> store = OpenFileStore();
    Kept kept = CountKept(*store, ProgressValues());
    EXPECT_EQ(kept.kept, static_cast<int>(ProgressValues().size()));
    // Still the one line from the locked open: opening the file again after the lock is gone logs
    // nothing.
    EXPECT_EQ(errors_.Lines().size(), 1u);
}

TEST_F(SqliteStoreTest, ValuesThatMeetAFullDiskAreSavedWithTheNextWriteThatSucceeds) {
    // Declared before the store, so it is destroyed after it and covers the store's whole life.
    FaultyDisk disk;
    std::unique_ptr<KeyValueStore> store = OpenFileStore();
    store->SetInt("STAGE_CLEAR_KEY_01", 1);
    EXPECT_FALSE(store->TakeSaveTroubleNotice());

    disk.Fill();
    // Three writes fail in a row. The values wait in memory, where the second write to key 02
    // replaces the first, so 20 is what gets saved later.
    store->SetInt("STAGE_CLEAR_KEY_02", 2);
    store->SetInt("STAGE_CLEAR_KEY_03", 3);
    store->SetInt("STAGE_CLEAR_KEY_02", 20);  // the newest value is the one kept
    EXPECT_EQ(errors_.Lines().size(), 1u) << "one line for the spell of failures";
    EXPECT_TRUE(store->TakeSaveTroubleNotice()) << "the player is told";
    EXPECT_FALSE(store->TakeSaveTroubleNotice()) << "once";
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_02"), 20);
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_03"), 3);

    disk.Empty();
    // This one write succeeds and must take the waiting keys 02 and 03 along. The store is closed
    // and reopened so that the values are read from the file.
    store->SetInt("STAGE_CLEAR_KEY_04", 4);
    store.reset();
    store = OpenFileStore();
    for (auto [key, value] : {std::pair{"STAGE_CLEAR_KEY_01", 1}, {"STAGE_CLEAR_KEY_02", 20},
                              {"STAGE_CLEAR_KEY_03", 3}, {"STAGE_CLEAR_KEY_04", 4}})
        EXPECT_EQ(store->GetInt(key), value) << key;

    // Space that comes back only as the game quits: closing saves what waits.
    disk.Fill();
    store->SetInt("STAGE_CLEAR_KEY_05", 5);
    EXPECT_TRUE(store->TakeSaveTroubleNotice()) << "a new spell is told again";
    // No write follows once there is space again, so closing the store is the last chance to save
    // key 05.
    disk.Empty();
    store.reset();
    EXPECT_EQ(OpenFileStore()->GetInt("STAGE_CLEAR_KEY_05"), 5);
    // Two spells of failure, one line each. The successful write in between ended the first.
    EXPECT_EQ(errors_.Lines().size(), 2u);
}

TEST(StoreWorkLimit, AStatementThatWouldNeverEndIsInterrupted) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    // Tested on a bare connection in memory, so that no file and no store has a part in the
    // outcome.
    engine::sqlite_detail::WorkLimit limit;
    limit.Attach(db);
    limit.Allow(std::chrono::milliseconds(50));
    int code = sqlite3_exec(db,
                            "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)"
                            " SELECT count(*) FROM c",
                            nullptr, nullptr, nullptr);
    // The query has no end of its own, so this code can only come from the limit. Without the
    // limit the test would hang.
    EXPECT_EQ(code, SQLITE_INTERRUPT);
    // A new allowance for the next statement: the interrupt ends one statement and leaves the
    // connection usable.
    limit.Allow(std::chrono::milliseconds(2000));
    EXPECT_EQ(sqlite3_exec(db, "SELECT 1", nullptr, nullptr, nullptr), SQLITE_OK) << "the next statement runs";
    sqlite3_close(db);
}

}  // namespace
