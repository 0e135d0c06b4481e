#pragma once
// What every key-value store promises, as a test suite to instantiate for
// each store: the desktop's stores in store_test.cpp, the browser's in
// tests/web/store_contract_web.cpp.
//
// Define StoreContractFolder first: a type whose Path() is a fresh folder
// that lives as long as the object.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/KeyValueStore.h"

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<engine::KeyValueStore>(const std::filesystem::path& folder)> make;
};

class StoreContractTest : public testing::TestWithParam<StoreKind> {
protected:
    StoreContractFolder folder_;
};

TEST_P(StoreContractTest, KeysAreDistinctAndValuesKeepTheirFullRange) {
    std::unique_ptr<engine::KeyValueStore> store = GetParam().make(folder_.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_01"), 0) << "an absent key reads 0";

    // Keys that a careless store would run together: prefixes of each other,
    // an embedded NUL, quotes that would break SQL built from text.
    const std::vector<std::pair<std::string, int32_t>> writes{
        {"STAGE_CLEAR_KEY_07", 7},
        {"STAGE_CLEAR_KEY_7", 70},
        {"STAGE_CLEAR_KEY_0", -1},
        {std::string("ALL_CLEAR\0X", 11), 11},
        {"ALL_CLEAR", 1},
        {"", 5},
        {"it's'); DROP TABLE kv; --", std::numeric_limits<int32_t>::min()},
        {"証拠_01", std::numeric_limits<int32_t>::max()},
        {std::string(2000, 'K'), -123456789},
    };
    for (const auto& [key, value] : writes) store->SetInt(key, value);
    for (const auto& [key, value] : writes) {
        EXPECT_EQ(store->GetInt(key), value) << "key of " << key.size() << " bytes";
    }

    store->SetInt("STAGE_CLEAR_KEY_07", 0);
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_07"), 0) << "an overwrite replaces the value";
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_7"), 70);
}
