#pragma once
// Wraps a paragraph of UTF-8 text into lines that fit a text box.
//
// Break opportunities come from the Unicode line breaking rules (UAX #14,
// through libunibreak or a generated table: UnicodeBreaks.h), tightened to
// strict Japanese kinsoku: no line starts with closing punctuation, a
// prolonged sound mark, an iteration mark or a small kana, and no line ends
// with an opening bracket. Among those, a line ends between phrases
// (今日は|天気です。, by BudouX's Japanese model; see BreakOpportunities.h),
// so that words and names stay whole. Only a phrase wider than the box is
// broken inside, between words first; a run with no allowed break at all (a
// long Latin word, an address) is cut at the last character that fits, so
// nothing overflows. A paragraph does not end on a line of one or two
// characters when an earlier break can bring more down.
//
// Widths come from the caller's measure function, so the same breaker serves
// the SDL renderer (which measures with the real font) and the tests (which
// use a fixed width per character).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

/// Width of a UTF-8 run in pixels (or any unit, as long as maxWidth uses the
/// same one). Called with views that live only for the duration of the call.
using MeasureFunction = std::function<float(std::string_view utf8)>;

/// One wrapped line and where it came from.
struct BrokenLine {
    /// The line's text, valid UTF-8: invalid input bytes become U+FFFD.
    /// Trailing spaces are already dropped; no newline character.
    std::string text;
    /// Byte range [begin, end) of the line in the input. For valid input,
    /// text equals input.substr(begin, end - begin).
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Splits utf8 into lines no wider than maxWidth as measured by measure.
///
/// - Every "\n" ends a line ("\r\n", "\r", U+2028 and U+2029 do too), and an
///   empty source line gives an empty line. A trailing "\n" gives a last,
///   empty line. Empty input gives no lines.
/// - Spaces (U+0020, U+3000) at the end of a line are dropped; a line made
///   by wrapping never starts with a space. Spaces at the start of a source
///   line (indentation) are kept.
/// - A single character wider than maxWidth gets a line of its own: that is
///   the only case where a line can be wider than maxWidth.
/// - Invalid UTF-8 does not fail: each bad byte is shown as U+FFFD.
///
/// measure is called synchronously a number of times per line (roughly the
/// number of break opportunities in it) and is not kept after the call.
std::vector<BrokenLine> BreakLinesWithRanges(std::string_view utf8, float maxWidth,
                                             const MeasureFunction& measure);

/// Same as BreakLinesWithRanges, returning only the lines' texts.
std::vector<std::string> BreakLines(std::string_view utf8, float maxWidth,
                                    const MeasureFunction& measure);

/// True when a wrapped line may not start with code point c (closing
/// punctuation, 。、ー々, small kana, ...). Exposed for the tests and for
/// callers that lay out text themselves.
bool IsForbiddenAtLineStart(char32_t c);

/// True when a wrapped line may not end with code point c (opening brackets).
bool IsForbiddenAtLineEnd(char32_t c);

}  // namespace engine::text
