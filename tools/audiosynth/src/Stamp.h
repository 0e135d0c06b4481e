#pragma once
// The build cache: a fingerprint of everything that shapes the clips, kept in
// the output folder, so an unchanged tree renders nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace audiosynth {

/// FNV-1a fingerprint of the tool version and of each input file's name and
/// bytes, in the order given (the caller sorts them). Throws
/// std::runtime_error when a file cannot be read.
uint64_t HashInputs(const std::string& version, const std::vector<std::filesystem::path>& files);

/// The fingerprint stored at `stampPath`, or empty when there is none.
std::optional<uint64_t> ReadStamp(const std::filesystem::path& stampPath);

/// Stores the fingerprint (written last, after every clip). Returns false on an I/O error.
bool WriteStamp(const std::filesystem::path& stampPath, uint64_t hash);

}  // namespace audiosynth
