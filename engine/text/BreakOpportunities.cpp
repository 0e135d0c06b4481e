#include "engine/text/BreakOpportunities.h"

#include "engine/text/LineBreak.h"
#include "engine/text/PhraseBreaks.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace engine::text {
namespace {

// Punctuation after which a phrase always ends.
constexpr std::u32string_view kEndsPhrase = U"、。，．！？";

// The scripts that make up a word for the fallback inside a long phrase.
enum class Script { Kanji, Katakana, LatinOrDigit, Other };

Script ScriptOf(char32_t c) {
    if (IsKanjiLike(c)) return Script::Kanji;
    if ((c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FE) || (c >= 0x31F0 && c <= 0x31FF) ||
        (c >= 0xFF66 && c <= 0xFF9F)) {
        return Script::Katakana;
    }
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
        (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A)) {
        return Script::LatinOrDigit;
    }
    return Script::Other;
}

// Whether a and b belong to one word: a run of kanji (権藤, 夜想曲), of
// katakana (ピアノ), or letters and digits joined to either (21時, Tシャツ).
// Kanji next to katakana (合唱コンクール) and anything next to kana or
// punctuation are two words.
bool InOneWord(char32_t a, char32_t b) {
    const Script sa = ScriptOf(a);
    const Script sb = ScriptOf(b);
    if (sa == Script::Other || sb == Script::Other) return false;
    return sa == sb || sa == Script::LatinOrDigit || sb == Script::LatinOrDigit;
}

}  // namespace

bool IsDroppableSpace(char32_t c) { return c == U' ' || c == 0x3000; }

std::vector<BreakStrength> FindBreakOpportunities(std::u32string_view paragraph) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { init_linebreak(); });

    const std::size_t count = paragraph.size();
    std::vector<BreakStrength> strengths(count, BreakStrength::None);
    if (count == 0) return strengths;
    // libunibreak reads U+FFFF as the end of the text and then fails an
    // assertion (an abort): it gets U+FFFD, which breaks the same way.
    std::vector<utf32_t> units(paragraph.begin(), paragraph.end());
    std::replace(units.begin(), units.end(), utf32_t{0xFFFF}, utf32_t{0xFFFD});
    std::vector<char> breaks(count);
    set_linebreaks_utf32(units.data(), count, "ja", breaks.data());
    const std::vector<bool> phraseStarts = FindPhraseBoundaries(paragraph);

    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (breaks[i] != LINEBREAK_ALLOWBREAK && breaks[i] != LINEBREAK_MUSTBREAK) continue;
        // Look past the spaces that the break drops on either side.
        std::size_t before = i;
        while (before > 0 && IsDroppableSpace(paragraph[before])) --before;
        std::size_t after = i + 1;
        while (after + 1 < count && IsDroppableSpace(paragraph[after])) ++after;
        if (IsForbiddenAtLineEnd(paragraph[before]) || IsForbiddenAtLineStart(paragraph[after])) continue;
        // A space separates words, and a comma or full stop ends a phrase,
        // whatever the model thinks of the characters around them (it joins
        // 「無事で、りんご飴は」 now and then).
        if (IsDroppableSpace(paragraph[i]) || IsDroppableSpace(paragraph[i + 1]) || phraseStarts[i + 1] ||
            kEndsPhrase.find(paragraph[before]) != std::u32string_view::npos) {
            strengths[i] = BreakStrength::Phrase;
        } else if (!InOneWord(paragraph[i], paragraph[i + 1])) {
            strengths[i] = BreakStrength::Word;
        } else {
            strengths[i] = BreakStrength::Character;
        }
    }
    return strengths;
}

}  // namespace engine::text
