#pragma once
// Where a line may end inside one paragraph, and how good a place it is.
//
// Every opportunity keeps the Unicode line breaking rules (UAX #14, see
// UnicodeBreaks.h) and strict kinsoku (LineBreak.h). On top of that, Japanese
// text breaks best between phrases (PhraseBreaks.h), next best inside a
// phrase but between words, and only as a last resort inside a word.
#include "engine/text/UnicodeBreaks.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::text {

/// How good a place to end a line after a character is; weakest first.
enum class BreakStrength : std::uint8_t {
    None,       ///< forbidden (UAX #14 or kinsoku)
    Character,  ///< inside a word: a kanji name, a katakana word, 21時 (権|藤, ピア|ノ)
    Word,       ///< inside a phrase, between words (看護師さん|にしか)
    Phrase,     ///< between phrases (今日は|天気です。), at a space, after 、 or 。
};

/// One strength per code point of paragraph (which holds no line ending):
/// element i is for the gap after paragraph[i]; the last element is None,
/// since the paragraph's end is not a break but its end. The spaces that a
/// break drops are looked past: the gap after the last of several spaces
/// carries the break.
std::vector<BreakStrength> FindBreakOpportunities(std::u32string_view paragraph);

/// The same on top of given Unicode rule verdicts (one per code point, as
/// FindUnicodeBreaks returns them), so that two rule breakers can be
/// compared where it counts. Verdicts of the wrong length give no breaks.
std::vector<BreakStrength> FindBreakOpportunities(std::u32string_view paragraph,
                                                  const std::vector<UnicodeBreak>& unicodeBreaks);

/// The spaces a wrapped line drops at its ends: U+0020 and U+3000.
bool IsDroppableSpace(char32_t c);

}  // namespace engine::text
