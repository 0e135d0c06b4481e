#include "engine/text/BreakOpportunities.h"

#include "engine/text/LineBreak.h"
#include "engine/text/PhraseBreaks.h"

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
    return FindBreakOpportunities(paragraph, FindUnicodeBreaks(paragraph));
}

std::vector<BreakStrength> FindBreakOpportunities(std::u32string_view paragraph,
                                                  const std::vector<UnicodeBreak>& unicodeBreaks) {
    const std::size_t count = paragraph.size();
    std::vector<BreakStrength> strengths(count, BreakStrength::None);
    if (count == 0 || unicodeBreaks.size() != count) return strengths;
    const std::vector<bool> phraseStarts = FindPhraseBoundaries(paragraph);

    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (unicodeBreaks[i] == UnicodeBreak::Prohibited) continue;
        // Spaces go with the line they end: the gap after the last of them
        // carries the break, and spaces that indent the paragraph end none.
        if (IsDroppableSpace(paragraph[i + 1])) continue;
        // Look past the spaces that the break drops.
        std::size_t before = i;
        while (before > 0 && IsDroppableSpace(paragraph[before])) --before;
        if (IsDroppableSpace(paragraph[before])) continue;
        if (IsForbiddenAtLineEnd(paragraph[before]) || IsForbiddenAtLineStart(paragraph[i + 1])) continue;
        // A space separates words, and a comma or full stop ends a phrase,
        // whatever the model thinks of the characters around them (it joins
        // 「無事で、りんご飴は」 now and then).
        if (IsDroppableSpace(paragraph[i]) || phraseStarts[i + 1] ||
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
