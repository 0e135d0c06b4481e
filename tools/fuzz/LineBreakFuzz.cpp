// Fuzzes the line breaker: whatever the bytes and the width, it returns,
// its lines are valid UTF-8 no wider than the box (unless one character with
// its marks is, after the paragraph's indentation), and their ranges run forward through the input without
// overlapping.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/LineBreak.h"
#include "tests/support/StandInFont.h"
#include "tests/support/Utf8Check.h"

namespace {

float Measure(std::string_view utf8) { return test::StandInWidth(utf8); }

// The marks that belong to the character before them (combining marks, the
// kana voicing marks, variation selectors, ZWJ, skin tones): the breaker
// never parts them from it, so such a cluster may be wider than the box.
bool IsAttached(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x3099 || c == 0x309A ||
           c == 0x200D;
}

// Characters of valid UTF-8, each with the marks attached to it.
std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (!IsAttached(c) || count == 0) ++count;
        i += length;
    }
    return count;
}

// A line without the spaces (U+0020, U+3000) that indent its paragraph,
// which the breaker keeps however narrow the box.
std::string_view WithoutIndentation(std::string_view line) {
    while (true) {
        if (line.starts_with(' ')) line.remove_prefix(1);
        else if (line.starts_with("\u3000")) line.remove_prefix(3);
        else return line;
    }
}

using test::IsValidUtf8;

[[noreturn]] void Fail(const char* what, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", what, line.c_str());
    std::abort();
}

}  // namespace

// The first byte picks the width (0 to 19.5 characters), the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const float width = static_cast<float>(data[0] % 40) / 2.0f;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t position = 0;
    for (const engine::text::BrokenLine& line : engine::text::BreakLinesWithRanges(text, width, Measure)) {
        if (!IsValidUtf8(line.text)) Fail("invalid UTF-8", line.text);  // checked before it is decoded
        if (Measure(line.text) > width && CharacterCount(WithoutIndentation(line.text)) > 1) {
            Fail("too wide", line.text);
        }
        if (line.begin < position || line.end < line.begin || line.end > text.size()) Fail("bad range", line.text);
        position = line.end;
    }
    return 0;
}
