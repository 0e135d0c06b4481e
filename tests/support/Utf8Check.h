#pragma once
// An independent UTF-8 check for what the text code returns: shared by the
// line-break tests and the line-break fuzzer, written apart from the engine's
// own decoder so that a fault in one is not copied into its judge.
#include <cstddef>
#include <string_view>

namespace test {

/// True when `s` is well-formed UTF-8 (no overlong leads, no truncated or
/// stray continuation bytes).
inline bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t length = b < 0x80 ? 1 : (b >= 0xC2 && b <= 0xDF) ? 2
                                                : (b >= 0xE0 && b <= 0xEF) ? 3
                                                : (b >= 0xF0 && b <= 0xF4) ? 4 : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace test
