#pragma once
// A copy of a store file and its side files (-wal, -journal) in a scratch
// folder, for the modes that look into a store without touching the game's
// own files. Header only.
#include <filesystem>
#include <string>
#include <system_error>

namespace stress {

/// Empties `scratchDir` and copies `store` with whichever side files exist
/// into it. Returns the copy's path; `problem` gets a line for each file that
/// could not be copied. `store` must exist.
inline std::filesystem::path CopyStore(const std::filesystem::path& store, const std::filesystem::path& scratchDir,
                                       std::string& problem) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(scratchDir, ec);
    fs::create_directories(scratchDir, ec);
    const fs::path copy = scratchDir / store.filename();
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const fs::path from = store.string() + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::copy_file(from, copy.string() + suffix, fs::copy_options::overwrite_existing, ec);
        if (ec) problem += "could not copy " + from.string() + ": " + ec.message() + "; ";
    }
    return copy;
}

}  // namespace stress
