#pragma once
// The ways the corrupt mode damages a progress store file on disk: what a
// worn flash chip, a full disk, a backup tool or a careless file manager
// leave behind.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "CorruptFiles.h"
#include "Stress.h"

namespace stress {

enum class DamageKind {
    Truncate,  // the file cut short at a random offset
    Bytes,     // random bytes written over a few single bytes or one run, header included
    Wal,       // a garbage -wal file beside it: random bytes, or a sound header with bad frames
    Empty,     // the file emptied
    Folder,    // a folder where the file should be
    ReadOnly,  // no write permission: the file read-only, or its folder read-only
};
constexpr int kDamageKinds = 6;

/// "truncate", "bytes", "wal", "empty", "folder", "readonly".
const char* DamageName(DamageKind kind);

/// What was done to the file, for the trail.
struct Damage {
    DamageKind kind = DamageKind::Truncate;
    bool folderReadOnly = false;  ///< ReadOnly only: the folder lost its write permission, not the file
    bool walHeaderSound = false;  ///< Wal only: the log's header is one SQLite accepts
    std::string what;             ///< "truncated at 5000 of 12288 bytes"
};

/// Damages the closed store file at `store` in a way of `kind`, drawing the
/// details from `rng`. Read-only permissions are set with chmod; the caller
/// runs the game as a user chmod binds when it runs as root. Throws
/// std::filesystem::filesystem_error when the files cannot be changed.
Damage ApplyDamage(Rng& rng, DamageKind kind, const std::filesystem::path& store);

/// Gives the folder and everything in it back its write permission, so that
/// it can be removed.
void RestoreWritePermission(const std::filesystem::path& folder);

}  // namespace stress

// ---- implementation (kept in the header: the tool's sources are listed one by one) ----

namespace stress {

namespace corrupt_detail {

constexpr uint32_t kPageSize = 4096;  // SQLite's default, which the store keeps

inline std::string RandomBytes(Rng& rng, size_t n) {
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(Pick(rng, 0, 255));
    return bytes;
}

inline std::string Num(uint64_t n) { return std::to_string(n); }

inline void PutBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

inline uint32_t GetBigEndian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// A write-ahead log header SQLite accepts (magic with big-endian checksum
// words, version 3007000, the file's page size, a valid checksum), then one
// to four frames that carry the header's salts but random checksums and
// pages, so that SQLite drops them as frames of an unfinished commit.
inline std::string LogWithBadFrames(Rng& rng) {
    std::string log(32, '\0');
    PutBigEndian(log, 0, 0x377f0683);
    PutBigEndian(log, 4, 3007000);
    PutBigEndian(log, 8, kPageSize);
    PutBigEndian(log, 12, static_cast<uint32_t>(Pick(rng, 0, 5)));
    PutBigEndian(log, 16, static_cast<uint32_t>(rng()));
    PutBigEndian(log, 20, static_cast<uint32_t>(rng()));
    uint32_t s1 = 0, s2 = 0;
    for (size_t at = 0; at < 24; at += 8) {
        s1 += GetBigEndian(log, at) + s2;
        s2 += GetBigEndian(log, at + 4) + s1;
    }
    PutBigEndian(log, 24, s1);
    PutBigEndian(log, 28, s2);
    const int frames = Pick(rng, 1, 4);
    for (int f = 0; f < frames; ++f) {
        std::string frame = RandomBytes(rng, 24 + kPageSize);
        PutBigEndian(frame, 0, static_cast<uint32_t>(Pick(rng, 1, 6)));             // page number
        PutBigEndian(frame, 4, f + 1 == frames ? static_cast<uint32_t>(Pick(rng, 1, 6)) : 0);  // commit
        frame.replace(8, 8, log.substr(16, 8));                                      // the salts
        log += frame;
    }
    // Now and then the last frame is cut short too, as a kill leaves it.
    if (Chance(rng, 0.3)) log.resize(log.size() - static_cast<size_t>(Pick(rng, 1, kPageSize)));
    return log;
}

}  // namespace corrupt_detail

inline const char* DamageName(DamageKind kind) {
    switch (kind) {
        case DamageKind::Truncate: return "truncate";
        case DamageKind::Bytes: return "bytes";
        case DamageKind::Wal: return "wal";
        case DamageKind::Empty: return "empty";
        case DamageKind::Folder: return "folder";
        case DamageKind::ReadOnly: return "readonly";
    }
    return "?";
}

inline Damage ApplyDamage(Rng& rng, DamageKind kind, const std::filesystem::path& store) {
    Damage d;
    d.kind = kind;
    std::optional<std::string> read = ReadBytes(store);
    if (!read) throw std::runtime_error("the store file " + store.string() + " cannot be read");
    std::string bytes = *read;
    const size_t size = bytes.size();
    switch (kind) {
        case DamageKind::Truncate: {
            // Half of the cuts fall on a page boundary: a short file SQLite
            // itself would not notice by its length.
            size_t at = static_cast<size_t>(Pick(rng, 1, static_cast<int>(size) - 1));
            if (Chance(rng, 0.5) && size > corrupt_detail::kPageSize) at = at / corrupt_detail::kPageSize * corrupt_detail::kPageSize;
            if (at == 0) at = corrupt_detail::kPageSize;
            bytes.resize(at);
            WriteBytes(store, bytes);
            d.what = "truncated at " + corrupt_detail::Num(at) + " of " + corrupt_detail::Num(size) + " bytes";
            break;
        }
        case DamageKind::Bytes: {
            // The header (the first 100 bytes) is hit a quarter of the time.
            auto offset = [&](size_t length) {
                if (Chance(rng, 0.25)) return static_cast<size_t>(Pick(rng, 0, 99));
                return static_cast<size_t>(Pick(rng, 0, static_cast<int>(size - length)));
            };
            if (Chance(rng, 0.5)) {
                const int n = Pick(rng, 1, 4);
                d.what = "bytes overwritten at";
                for (int i = 0; i < n; ++i) {
                    size_t at = offset(1);
                    bytes[at] = static_cast<char>(Pick(rng, 0, 255));
                    d.what += " " + corrupt_detail::Num(at);
                }
            } else {
                const size_t length = static_cast<size_t>(Pick(rng, 2, 600));
                size_t at = std::min(offset(length), size - length);
                bytes.replace(at, length, corrupt_detail::RandomBytes(rng, length));
                d.what = "a run of " + corrupt_detail::Num(length) + " bytes overwritten at " + corrupt_detail::Num(at);
            }
            d.what += " of " + corrupt_detail::Num(size) + (bytes == *read ? " (the same bytes again)" : "");
            WriteBytes(store, bytes);
            break;
        }
        case DamageKind::Wal: {
            std::filesystem::path log = store;
            log += "-wal";
            std::string garbage;
            d.walHeaderSound = Chance(rng, 0.4);
            if (d.walHeaderSound) {
                garbage = corrupt_detail::LogWithBadFrames(rng);
                d.what = "a -wal of " + corrupt_detail::Num(garbage.size()) + " bytes: a sound header, bad frames";
            } else {
                garbage = corrupt_detail::RandomBytes(rng, static_cast<size_t>(Chance(rng, 0.2) ? Pick(rng, 1, 31) : Pick(rng, 32, 20000)));
                d.what = "a -wal of " + corrupt_detail::Num(garbage.size()) + " random bytes";
            }
            WriteBytes(log, garbage);
            break;
        }
        case DamageKind::Empty:
            WriteBytes(store, "");
            d.what = "emptied (was " + corrupt_detail::Num(size) + " bytes)";
            break;
        case DamageKind::Folder: {
            std::filesystem::remove(store);
            std::filesystem::create_directory(store);
            if (Chance(rng, 0.5)) WriteBytes(store / "stray.txt", corrupt_detail::RandomBytes(rng, 16));
            d.what = "a folder in its place";
            break;
        }
        case DamageKind::ReadOnly:
            d.folderReadOnly = Chance(rng, 0.5);
            if (d.folderReadOnly) {
                std::filesystem::permissions(store.parent_path(), std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
                                std::filesystem::perm_options::remove);
                d.what = "its folder read-only";
            } else {
                std::filesystem::permissions(store, std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
                                std::filesystem::perm_options::remove);
                d.what = "the file read-only";
            }
            break;
    }
    return d;
}

inline void RestoreWritePermission(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                        (it->is_directory(error) ? std::filesystem::perms::owner_exec : std::filesystem::perms::none),
                        std::filesystem::perm_options::add, error);
    }
}

}  // namespace stress
