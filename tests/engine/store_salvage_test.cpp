// Damage that the first recovery missed: a byte changed inside a key (the
// file still passes SQLite's quick check), damaged rows far apart in key
// order, and a damaged divider above the rows. What can still be read is
// carried over, and no value is passed off under another key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

class SalvageTest : public ::testing::Test {
protected:
    ScratchFolder folder_;
    fs::path Path() const { return folder_.Path() / "progress.db"; }

    /// Writes `rows` in the order given (which decides where each sits on its page).
    void Write(const std::vector<std::pair<std::string, int>>& rows) {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(Path());
        for (const auto& [key, value] : rows) store->SetInt(key, value);
    }
    std::string Bytes() const { return ReadBytes(Path()); }
    void Put(const std::string& bytes) const {
        std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    /// Changes the last character of `key` where the file holds it, in place.
    bool ChangeLastCharOf(const std::string& key, char to) const {
        std::string bytes = Bytes();
        size_t at = bytes.find(key);
        if (at == std::string::npos) return false;
        bytes[at + key.size() - 1] = to;
        Put(bytes);
        return true;
    }
    static std::vector<std::string> Keys(const std::vector<std::pair<std::string, int>>& rows) {
        std::vector<std::string> keys;
        for (const auto& row : rows) keys.push_back(row.first);
        return keys;
    }
};

TEST_F(SalvageTest, AKeyChangedInPlaceIsFoundAndItsValueIsNotPassedOffUnderAnotherKey) {
    std::vector<std::pair<std::string, int>> rows;
    for (int stage = 1; stage <= 40; ++stage) rows.push_back({"STAGE_CLEAR_KEY_" + std::string(stage < 10 ? "0" : "") + std::to_string(stage), stage});
    Write(rows);
    // Stage 22's key becomes stage 27's: every page stays well formed, only
    // the order of the rows is broken.
    ASSERT_TRUE(ChangeLastCharOf("STAGE_CLEAR_KEY_22", '7'));

    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(Path(), Keys(rows));
    ASSERT_EQ(errors.Lines().size(), 1u) << "the damage is found";
    EXPECT_NE(errors.Lines()[0].find("integrity check"), std::string::npos) << errors.Lines()[0];
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_27"), 27) << "not stage 22's value";
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_22"), 0) << "its row is gone";
    for (const auto& [key, value] : rows) {
        if (key == "STAGE_CLEAR_KEY_22") continue;
        EXPECT_EQ(store->GetInt(key), value) << key;
    }
}

TEST_F(SalvageTest, WhenEitherOfTwoRowsCouldBeTheDamagedOneTheKnownKeyStays) {
    std::vector<std::pair<std::string, int>> rows;
    for (int i = 0; i < 20; ++i) rows.push_back({"KEY_" + std::to_string(100 + 2 * i), i + 1});
    Write(rows);
    // KEY_102 becomes KEY_105: out of order only with KEY_104 just after it,
    // so the walk cannot tell which of the two is damaged; only one is known.
    ASSERT_TRUE(ChangeLastCharOf("KEY_102", '5'));

    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(Path(), Keys(rows));
    EXPECT_EQ(store->GetInt("KEY_104"), 3);
    EXPECT_EQ(store->GetInt("KEY_105"), 0);
    for (const auto& [key, value] : rows) {
        if (key == "KEY_102") continue;
        EXPECT_EQ(store->GetInt(key), value) << key;
    }
}

TEST_F(SalvageTest, RowsBetweenTwoDamagedPlacesAreLookedUpByTheirKnownKeys) {
    // The first and the last key written first: their cells sit together at
    // the end of the page, far apart in key order from each other.
    std::vector<std::pair<std::string, int>> rows;
    for (int i = 0; i < 60; ++i) rows.push_back({"KEY_" + std::to_string(100 + i), i + 1});
    std::swap(rows[1], rows[59]);
    Write(rows);
    std::string bytes = Bytes();
    ASSERT_EQ(bytes.size(), 8192u) << "one page of rows after the schema";
    for (size_t i = bytes.size() - 24; i < bytes.size(); ++i) bytes[i] = '\xff';
    Put(bytes);

    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(Path(), Keys(rows));
    ASSERT_EQ(errors.Lines().size(), 1u);
    int kept = 0, wrong = 0;
    for (const auto& [key, value] : rows) {
        int read = store->GetInt(key);
        kept += read == value;
        wrong += read != value && read != 0;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(kept, 56) << "only the damaged rows and the lookups that ran into them are lost";
}

TEST_F(SalvageTest, ADamagedPageLayoutFieldInTheHeaderLosesNothing) {
    std::vector<std::pair<std::string, int>> rows;
    for (int i = 0; i < 30; ++i) rows.push_back({"KEY_" + std::to_string(100 + i), i + 1});
    Write(rows);
    // Byte 20 of the header: the space reserved at the end of each page.
    std::string bytes = Bytes();
    bytes[20] = 0x40;
    Put(bytes);

    ErrorLines errors;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(Path(), Keys(rows));
    ASSERT_EQ(errors.Lines().size(), 1u);
    for (const auto& [key, value] : rows) EXPECT_EQ(store->GetInt(key), value) << key;
}

}  // namespace
