#pragma once
// Shared pieces of the store tests: a scratch folder, a catcher for error
// lines, a realistic set of progress values, and direct looks at the file.
#include <linux/capability.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace store_test {
namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "zv-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // Tests may have taken permissions away; give them back to clean up.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// While it lives, file permissions bind this thread even when it runs as
// root (as CI does): the capabilities that pass over them leave its
// effective set, and come back at the end. Elsewhere it does nothing.
class PermissionsBind {
public:
    PermissionsBind() {
        if (geteuid() != 0) return;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved_), std::end(saved_), std::begin(lowered));
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionsBind() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

    /// False when root's overrides could not be set aside (the test cannot mean anything).
    bool Binds() const { return geteuid() != 0 || lowered_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
    bool lowered_ = false;
};

// Collects the error lines written while it lives; keeps the echo quiet.
class ErrorLines {
public:
    ErrorLines() {
        engine::Log::SetEchoToStderr(false);
        id_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) lines_.emplace_back(line);
        });
    }
    ~ErrorLines() {
        engine::Log::RemoveSink(id_);
        engine::Log::SetEchoToStderr(true);
    }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

// What a player's progress looks like: the keys of all forty cases. No value
// is 0, so a lost key never passes for a kept one; some are negative, so a
// sign slip shows.
inline engine::MemoryStore::Values ProgressValues() {
    engine::MemoryStore::Values values;
    char key[64];
    for (int stage = 1; stage <= 40; ++stage) {
        std::snprintf(key, sizeof key, "STAGE_CLEAR_KEY_%02d", stage);
        values[key] = stage;
        std::snprintf(key, sizeof key, "STAGE_YOUGI_WATCH%02d", stage);
        values[key] = 1;
        for (int item = 0; item < 4; ++item) {
            std::snprintf(key, sizeof key, "STAGE_GET_ITEM_%02d_ITEM_%02d", stage, item);
            values[key] = -(stage * 10 + item);
        }
    }
    values["TUTORIAL_PLAY"] = 1;
    values["ALL_CLEAR"] = 1;
    values["CLEAR_REVIEW"] = 1;
    values["SOUND_CONFIG"] = 2;
    return values;
}

inline void WriteAll(engine::KeyValueStore& store, const engine::MemoryStore::Values& values) {
    for (const auto& [key, value] : values) store.SetInt(key, value);
}

// How many of the expected values the store holds; a value that reads back
// different from 0 and from what was written counts as wrong.
struct Kept {
    int kept = 0;
    int wrong = 0;
};
inline Kept CountKept(const engine::KeyValueStore& store,
                      const engine::MemoryStore::Values& expected) {
    Kept result;
    for (const auto& [key, value] : expected) {
        int32_t read = store.GetInt(key);
        if (read == value) {
            ++result.kept;
        } else if (read != 0) {
            ++result.wrong;
        }
    }
    return result;
}

// SQLite's own verdict on the file, from a connection of its own ("ok" when sound).
inline std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return verdict;
}

// Names in folder that contain ".corrupt-": the files a recovery set aside.
inline std::vector<std::string> SetAsideNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
    }
    return names;
}

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace store_test
