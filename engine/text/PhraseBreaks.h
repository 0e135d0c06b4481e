#pragma once
// Where a Japanese sentence may break between phrases (文節) rather than
// between any two characters: 「今日は|天気です。」, not 「今日は天|気です。」.
//
// The boundaries come from a BudouX phrase model (PhraseModel.h), applied to
// the code points of one paragraph. The line breaker uses them on top of the
// Unicode line breaking rules and kinsoku, never instead of them.
#include "engine/text/PhraseModel.h"

#include <string_view>
#include <vector>

namespace engine::text {

/// The model's own boundaries: element i is true when a phrase starts at
/// text[i]. Element 0 is false; an empty text gives an empty vector. Pure
/// function of its arguments; model is only read during the call.
std::vector<bool> PredictPhraseBoundaries(std::u32string_view text, const PhraseModel& model);

/// The boundaries the line breaker uses: the Japanese model's, less those
/// inside a run of at most kKanjiRunKeptWhole kanji (々 and ヶ count as
/// kanji). Such a run is a name or a compound word (権藤, 日比野, 野々村芳江,
/// 夜想曲) that the model now and then splits; a longer run keeps the
/// model's boundaries, so that the breaker need not cut it by character.
std::vector<bool> FindPhraseBoundaries(std::u32string_view text);

/// The longest run of kanji that FindPhraseBoundaries keeps whole.
inline constexpr std::size_t kKanjiRunKeptWhole = 6;

/// True for the characters that make a kanji run: CJK ideographs, 々, 〆,
/// 〇 and the small ヵ ヶ used in place names (霞ヶ関).
bool IsKanjiLike(char32_t c);

}  // namespace engine::text
