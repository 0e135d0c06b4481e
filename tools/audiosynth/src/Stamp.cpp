/*
 * Reduces the tool version and the input files to one 64-bit number and stores it as hex text. A
 * single running hash takes in the version, then each file's name and bytes, so the order of the
 * files counts. ReadStamp accepts what WriteStamp writes.
 */
#include "Stamp.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace audiosynth {
namespace {

constexpr uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001B3ull;

void Feed(uint64_t& hash, const std::string& bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= kFnvPrime;
    }
    // A separator, so that "ab"+"c" and "a"+"bc" differ.
    hash ^= 0xFF;
    hash *= kFnvPrime;
}

}  // namespace

uint64_t HashInputs(const std::string& version, const std::vector<std::filesystem::path>& files) {
    uint64_t hash = kFnvOffset;
    Feed(hash, version);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + file.string());
        // Only the bare name counts, so moving the folder keeps the hash while renaming a file
        // changes it.
        Feed(hash, file.filename().string());
        Feed(hash, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return hash;
}

std::optional<uint64_t> ReadStamp(const std::filesystem::path& stampPath) {
    std::ifstream in(stampPath);
    std::string text;
    if (!(in >> text)) return std::nullopt;
    try {
        size_t used = 0;
        const uint64_t value = std::stoull(text, &used, 16);
        // stoull stops at the first non-hex character, so "12zz" would otherwise pass as 0x12.
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool WriteStamp(const std::filesystem::path& stampPath, uint64_t hash) {
    char text[32];
    std::snprintf(text, sizeof text, "%016llx\n", static_cast<unsigned long long>(hash));
    std::ofstream out(stampPath, std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace audiosynth
