/*
 * Works on a store and its side files through the file system alone, never opening them with
 * SQLite. Side paths are the store's path with a suffix appended, and the same list of suffixes
 * drives both the search for a free name and the moves. FindLogDamage reads only the log's header
 * and judges it by its fields and checksum. SetAside picks one suffix that is free for the whole
 * group, renames the files one by one, then syncs the folder.
 */
#include "engine/backends/sqlite/SqliteFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <system_error>

namespace engine::sqlite_detail {
namespace fs = std::filesystem;

namespace {

// The write-ahead log header: 32 bytes, every field big-endian.
//   0 magic (0x377f0682, or 0x377f0683 when the checksums use big-endian words)
//   4 format version (3007000)   8 page size   12 checkpoint sequence
//  16 salt 1   20 salt 2   24 checksum 1   28 checksum 2 (over bytes 0 to 23)
constexpr size_t kLogHeaderSize = 32;
constexpr uint32_t kLogMagic = 0x377f0682;
constexpr uint32_t kLogVersion = 3007000;

// Each byte is widened to uint32_t before the shift, as a byte of 0x80 or more shifted by 24 would
// not fit a signed int. Bytes 37 7f 06 82 give 0x377f0682.
uint32_t ReadBigEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

uint32_t ReadLittleEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[3]} << 24) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[1]} << 8) |
           uint32_t{bytes[0]};
}

// SQLite's log checksum over the first 24 header bytes, read as pairs of words.
bool HeaderChecksumMatches(const std::array<unsigned char, kLogHeaderSize>& header,
                           bool bigEndianWords) {
    uint32_t sum1 = 0;
    uint32_t sum2 = 0;
    // Three rounds of two words, each sum feeding the other, with overflow wrapping at 32 bits.
    // Words 1, 2 give sums 1 and 3; words 3, 4 after them give 1+3+3 = 7 and 3+4+7 = 14. The order
    // of the two additions matters.
    for (size_t offset = 0; offset < 24; offset += 8) {
        const unsigned char* words = header.data() + offset;
        uint32_t first = bigEndianWords ? ReadBigEndian(words) : ReadLittleEndian(words);
        uint32_t second = bigEndianWords ? ReadBigEndian(words + 4) : ReadLittleEndian(words + 4);
        sum1 += first + sum2;
        sum2 += second + sum1;
    }
    // The stored sums are big-endian whichever word order the summing used.
    return sum1 == ReadBigEndian(header.data() + 24) && sum2 == ReadBigEndian(header.data() + 28);
}

std::string UtcTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// ".corrupt-<time>", or ".corrupt-<time>-N" when a file of that name is there.
std::string FreeAsideSuffix(const fs::path& store) {
    const std::string base = ".corrupt-" + UtcTimeStamp();
    // A name counts as free only when the store and all side files can take it, since rename would
    // silently replace a file already there.
    for (int attempt = 1;; ++attempt) {
        std::string suffix = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool taken = PathExists(WithSuffix(store, suffix));
        for (const char* side : SideSuffixes()) {
            taken = taken || PathExists(WithSuffix(SidePath(store, side), suffix));
        }
        if (!taken) return suffix;
    }
}

}  // namespace

fs::path SidePath(const fs::path& store, const char* suffix) { return WithSuffix(store, suffix); }

const std::vector<const char*>& SideSuffixes() {
    static const std::vector<const char*> suffixes{"-wal", "-journal", "-shm"};
    return suffixes;
}

bool PathExists(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link still counts as present.
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> FindLogDamage(const fs::path& store) {
    const fs::path log = SidePath(store, "-wal");
    if (!PathExists(log)) return std::nullopt;
    std::error_code error;
    if (!fs::is_regular_file(log, error)) return "has a write-ahead log that is not a file";
    uintmax_t size = fs::file_size(log, error);
    if (error) return "has a write-ahead log that cannot be read";
    if (size == 0) return std::nullopt;  // made at open, before the first write

    std::array<unsigned char, kLogHeaderSize> header{};
    std::ifstream in(log, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A read of fewer than 32 bytes fails the stream, as does a failed open. The size tells them
    // apart: a 20-byte log was cut short, while a longer one could not be read.
    if (!in) {
        return size < kLogHeaderSize ? "has a write-ahead log cut short"
                                     : "has a write-ahead log that cannot be read";
    }
    uint32_t magic = ReadBigEndian(header.data());
    uint32_t pageSize = ReadBigEndian(header.data() + 8);
    // Clearing the lowest bit lets both magics match; that bit then picks the checksum's word
    // order. The page size must be a power of two: 4096 & 4095 is 0, but 1000 & 999 is 992.
    bool sound = (magic & ~uint32_t{1}) == kLogMagic &&
                 ReadBigEndian(header.data() + 4) == kLogVersion && pageSize >= 512 &&
                 pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0 &&
                 HeaderChecksumMatches(header, (magic & 1) != 0);
    if (!sound) return "has a write-ahead log with a broken header";
    return std::nullopt;
}

SetAsideResult SetAside(const fs::path& store) {
    SetAsideResult result;
    const std::string suffix = FreeAsideSuffix(store);
    result.storeCopy = WithSuffix(store, suffix);

    std::vector<fs::path> files{store};
    for (const char* side : SideSuffixes()) files.push_back(SidePath(store, side));
    for (const fs::path& file : files) {
        if (!PathExists(file)) continue;
        std::error_code error;
        fs::rename(file, WithSuffix(file, suffix), error);
        // Stops at the first failure, leaving later files under their old names. The sync below
        // still runs, for the renames already done.
        if (error) {
            result.failure = "cannot rename " + file.filename().string() + ": " + error.message();
            break;
        }
    }
    SyncFolder(store.parent_path());
    return result;
}

void SyncFolder(const fs::path& folder) {
    // A store given as a bare file name has an empty parent path, which means the current folder.
    int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace engine::sqlite_detail
