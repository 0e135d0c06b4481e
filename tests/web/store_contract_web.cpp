// The store's contract, run in the browser against the browser's store
// (engine/backends/web/WebStore.h) on IndexedDB. Built by the web preset as
// a page of its own (store-tests/index.html) and run in chromium by
// tests/web/store.test.mjs, which reads window.storeTests.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/backends/web/WebStore.h"

namespace {
namespace fs = std::filesystem;

// A fresh folder inside the IndexedDB-backed /save, removed afterwards.
class SaveFolder {
public:
    SaveFolder() {
        static int made = 0;
        path_ = fs::path("/save") / ("contract-" + std::to_string(++made));
        std::error_code ignored;
        fs::remove_all(path_, ignored);
        fs::create_directories(path_, ignored);
    }
    ~SaveFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

using StoreContractFolder = SaveFolder;
#include "tests/engine/store_contract.h"

namespace {

INSTANTIATE_TEST_SUITE_P(Browser, StoreContractTest,
                         testing::Values(StoreKind{"WebStore", [](const fs::path& folder) {
                             return std::unique_ptr<engine::KeyValueStore>(
                                 engine::WebStore::Open((folder / "progress.db").string()));
                         }}),
                         [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(WebStore, AWriteIsDurableOnlyOnceTheBrowserHasStoredIt) {
    SaveFolder folder;
    auto store = engine::WebStore::Open((folder.Path() / "progress.db").string());
    store->SetInt("STAGE_CLEAR_KEY_01", 1);
    EXPECT_FALSE(store->Durable()) << "IndexedDB answers later, never within the write";
    store->FlushEnded(true);
    store->FlushEnded(true);  // the open's flush and the write's
    EXPECT_TRUE(store->Durable());
    EXPECT_FALSE(store->TakeSaveTroubleNotice());
}

TEST(WebStore, ARefusedSaveIsNoticedOnceAndNotDurableUntilASaveSucceeds) {
    SaveFolder folder;
    auto store = engine::WebStore::Open((folder.Path() / "progress.db").string());
    store->FlushEnded(true);
    store->SetInt("STAGE_CLEAR_KEY_01", 1);
    store->FlushEnded(false);  // the browser's quota, or storage refused
    EXPECT_FALSE(store->Durable());
    EXPECT_TRUE(store->TakeSaveTroubleNotice());
    EXPECT_FALSE(store->TakeSaveTroubleNotice()) << "once";
    EXPECT_EQ(store->GetInt("STAGE_CLEAR_KEY_01"), 1) << "the value is still read back this run";
    store->SetInt("STAGE_CLEAR_KEY_02", 2);
    store->FlushEnded(true);
    EXPECT_TRUE(store->Durable()) << "the next save holds every value";
}

}  // namespace

// clang-format off
EM_JS(void, jsReport, (int failed), { window.storeTests = { done: true, failed: failed }; });
// clang-format on

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    jsReport(RUN_ALL_TESTS());
    return 0;
}
