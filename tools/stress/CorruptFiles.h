#pragma once
// Small file helpers of the corrupt mode: whole files as bytes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace stress {

/// The bytes of the regular file at path, or nothing when it is missing,
/// not a regular file or cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& path);

/// Replaces the file at path with `bytes`. Throws std::runtime_error on failure.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace stress

// ---- implementation (kept in the header: the tool's sources are listed one by one) ----

namespace stress {

inline std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace stress
