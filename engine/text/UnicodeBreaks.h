#pragma once
// The Unicode line breaking rules (UAX #14) alone: where a line may end in a
// paragraph before any Japanese tightening (kinsoku, phrases) is applied.
//
// Two implementations give the same answers: the rules over a table
// generated from the Unicode data (no library needed, so the browser build
// has it) and libunibreak (the desktop's long-standing one). The build
// picks one with the CMake option ZV_LINE_BREAKER; the desktop build also
// has the table one, so the tests compare the two.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::text {

/// The rules' verdict on the gap after one code point.
enum class UnicodeBreak : std::uint8_t {
    Prohibited,
    Allowed,
    Mandatory,  ///< after a hard line ending (U+000B, U+000C, U+0085, ...)
};

/// One verdict per code point of paragraph, for the gap after it; the last
/// is for the paragraph's end and always Mandatory. Any code point is
/// accepted, unassigned, noncharacters and lone surrogates included.
std::vector<UnicodeBreak> FindUnicodeBreaks(std::u32string_view paragraph);

/// The same rules over the generated table: what FindUnicodeBreaks uses
/// when the build picks the table breaker.
std::vector<UnicodeBreak> FindUnicodeBreaksByTable(std::u32string_view paragraph);

#if ZV_HAVE_LIBUNIBREAK
/// The same through libunibreak, with Japanese as the language.
std::vector<UnicodeBreak> FindUnicodeBreaksByLibunibreak(std::u32string_view paragraph);
#endif

}  // namespace engine::text
