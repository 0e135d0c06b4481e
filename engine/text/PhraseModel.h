#pragma once
// The weights of a phrase model in BudouX's format, compiled in.
//
// The model scores the gap before each character of a sentence from the
// characters around it: a weight for each of thirteen features (the single
// characters three before to two after the gap, the pairs and the triples
// that touch it). A gap whose weights add up to more than half of all the
// model's weights is a phrase boundary.
//
// The Japanese table is generated at build time from
// third_party/budoux/ja.json by tools/budoux/gen_phrase_model.py.
#include <cstdint>
#include <span>
#include <string_view>

namespace engine::text {

/// The feature groups, for the gap before character i of a sentence s:
/// UW1..UW6 are s[i-3] .. s[i+2]; BW1 = s[i-2..i), BW2 = s[i-1..i+1),
/// BW3 = s[i..i+2); TW1 = s[i-3..i), TW2 = s[i-2..i+1), TW3 = s[i-1..i+2),
/// TW4 = s[i..i+3). A feature that reaches outside the sentence is absent.
enum class PhraseFeatureGroup { UW1, UW2, UW3, UW4, UW5, UW6, BW1, BW2, BW3, TW1, TW2, TW3, TW4 };

inline constexpr std::size_t kPhraseFeatureGroupCount = 13;

/// One feature's weight. key packs the feature's one to three code points,
/// 21 bits each, the first one highest (see PackPhraseFeature).
struct PhraseFeature {
    std::uint64_t key;
    std::int32_t weight;
};

/// A whole model: per group, its features sorted by key; and the sum of all
/// weights, whose half is the score a gap must pass.
struct PhraseModel {
    std::span<const PhraseFeature> groups[kPhraseFeatureGroupCount];
    std::int64_t totalWeight = 0;
};

/// Packs up to three code points into a feature key, as the tables do.
constexpr std::uint64_t PackPhraseFeature(std::u32string_view characters) {
    std::uint64_t key = 0;
    for (const char32_t c : characters) key = (key << 21) | static_cast<std::uint64_t>(c & 0x1FFFFF);
    return key;
}

/// BudouX's published Japanese model (third_party/budoux). Static data: the
/// reference stays valid for the whole run and may be read from any thread.
const PhraseModel& JapanesePhraseModel();

}  // namespace engine::text
