// The desktop game's asset folder: a run without it says so at its start.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "AssetFolder.h"

namespace {
namespace fs = std::filesystem;

// Takes a temporary asset folder apart step by step and checks DescribeMissingAssets at each: an
// empty string while whole, the missing part's name once Audio is gone, the root's path once
// nothing is left.
TEST(AssetFolder, AMissingFolderOrPartOfItIsNamedInOneLine) {
    // mkdtemp writes over the six X in place, so the pattern must be a writable string and then
    // holds the real path.
    std::string pattern = (fs::temp_directory_path() / "zv-assets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    for (const char* part : {"Quest", "Audio", "UI"}) fs::create_directory(root / part);
    EXPECT_EQ(DescribeMissingAssets(root.string()), "");

    fs::remove(root / "Audio");
    EXPECT_NE(DescribeMissingAssets(root.string()).find("lacks Audio"), std::string::npos);

    fs::remove_all(root);
    const std::string missing = DescribeMissingAssets(root.string());
    EXPECT_NE(missing.find(root.string() + " is missing"), std::string::npos) << missing;
}

}  // namespace
