/*
 * Scores every gap between two characters by looking up the surrounding characters in the model's
 * weight tables, and marks a phrase start where the sum passes half the total.
 * FindPhraseBoundaries then walks the kanji runs of the same text and clears the marks inside
 * short ones. That second pass only removes marks, so the prediction has to come first.
 */
#include "engine/text/PhraseBreaks.h"

#include <algorithm>
#include <cstdint>

namespace engine::text {
namespace {

std::int32_t WeightOf(std::span<const PhraseFeature> group, std::uint64_t key) {
    // The binary search relies on the group being sorted by key; a feature the model does not list
    // adds 0.
    const auto it = std::lower_bound(group.begin(), group.end(), key,
                                     [](const PhraseFeature& f, std::uint64_t k) { return f.key < k; });
    return it != group.end() && it->key == key ? it->weight : 0;
}

}  // namespace

std::vector<bool> PredictPhraseBoundaries(std::u32string_view text, const PhraseModel& model) {
    // Signed, so that a window starting before the text gives a negative index instead of wrapping
    // round.
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(text.size());
    std::vector<bool> boundaries(text.size(), false);
    for (std::ptrdiff_t i = 1; i < n; ++i) {
        std::int64_t score = 0;
        // The feature of `length` characters starting at i + offset, when
        // it lies inside the text.
        const auto add = [&](PhraseFeatureGroup group, std::ptrdiff_t offset, std::ptrdiff_t length) {
            const std::ptrdiff_t from = i + offset;
            // At i = 1, UW1 would start at -2 and is skipped, while UW3 reads character 0.
            if (from < 0 || from + length > n) return;
            const auto key = PackPhraseFeature(text.substr(static_cast<std::size_t>(from),
                                                           static_cast<std::size_t>(length)));
            score += WeightOf(model.groups[static_cast<std::size_t>(group)], key);
        };
        using G = PhraseFeatureGroup;
        add(G::UW1, -3, 1);
        add(G::UW2, -2, 1);
        add(G::UW3, -1, 1);
        add(G::UW4, 0, 1);
        add(G::UW5, 1, 1);
        add(G::UW6, 2, 1);
        add(G::BW1, -2, 2);
        add(G::BW2, -1, 2);
        add(G::BW3, 0, 2);
        add(G::TW1, -3, 3);
        add(G::TW2, -2, 3);
        add(G::TW3, -1, 3);
        add(G::TW4, 0, 3);
        // Above half of all weights; doubled to stay in integers.
        boundaries[static_cast<std::size_t>(i)] = 2 * score > model.totalWeight;
    }
    return boundaries;
}

bool IsKanjiLike(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F) || c == 0x3005 ||
           c == 0x3006 || c == 0x3007 || c == 0x30F5 || c == 0x30F6;
}

std::vector<bool> FindPhraseBoundaries(std::u32string_view text) {
    std::vector<bool> boundaries = PredictPhraseBoundaries(text, JapanesePhraseModel());
    for (std::size_t runStart = 0; runStart < text.size();) {
        if (!IsKanjiLike(text[runStart])) {
            ++runStart;
            continue;
        }
        std::size_t runEnd = runStart;
        while (runEnd < text.size() && IsKanjiLike(text[runEnd])) ++runEnd;
        // A run at 4 to 6 loses marks 5 and 6 but keeps 4, so a phrase may still start with the
        // run.
        if (runEnd - runStart <= kKanjiRunKeptWhole) {
            for (std::size_t i = runStart + 1; i < runEnd; ++i) boundaries[i] = false;
        }
        runStart = runEnd;
    }
    return boundaries;
}

}  // namespace engine::text
