/*
 * Picks the asset folder and names which of its expected subfolders are absent; an option or
 * environment value is returned unchecked, so a mistyped one shows up only in the report.
 */
#include "AssetFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Options.h"

namespace fs = std::filesystem;

std::string FindAssetDir(const Options& options) {
    if (!options.assetDir.empty()) return options.assetDir;
    if (const char* env = std::getenv("ZELVANTIS_ASSETS"); env && *env) return env;
    std::error_code ec;
    // Passing ec turns a failed lookup into a skipped candidate instead of an exception.
    fs::path self = fs::canonical("/proc/self/exe", ec);
    if (!ec && fs::is_directory(self.parent_path() / "assets", ec)) return (self.parent_path() / "assets").string();
    return ZV_ASSET_DIR;
}

std::string DescribeMissingAssets(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return "Assets folder " + dir + " is missing: no pictures, sounds or music will load (see --assets)";
    std::string missing;
    for (const char* part : {"Quest", "Audio", "UI"}) {
        if (fs::is_directory(fs::path(dir) / part, ec)) continue;
        // With Quest and UI absent the text grows from "Quest" to "Quest, UI".
        missing += missing.empty() ? part : std::string(", ") + part;
    }
    if (missing.empty()) return {};
    return "Assets folder " + dir + " lacks " + missing + ": what they hold will not load";
}
