// The phrase model applied in C++ gives the phrases BudouX itself gives.
#include "engine/text/PhraseBreaks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The code points of valid UTF-8, each with the bytes that spell it.
std::vector<std::pair<char32_t, std::string_view>> CodePoints(std::string_view utf8) {
    std::vector<std::pair<char32_t, std::string_view>> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.emplace_back(c, utf8.substr(i, length));
        i += length;
    }
    return out;
}

// The text with "|" at each phrase boundary the compiled-in model predicts.
std::string Segmented(std::string_view utf8) {
    const auto chars = CodePoints(utf8);
    std::u32string text;
    for (const auto& [c, bytes] : chars) text += c;
    const std::vector<bool> boundaries =
        engine::text::PredictPhraseBoundaries(text, engine::text::JapanesePhraseModel());
    EXPECT_EQ(boundaries.size(), text.size());
    std::string out;
    for (std::size_t i = 0; i < chars.size() && i < boundaries.size(); ++i) {
        if (boundaries[i]) out += '|';
        out += chars[i].second;
    }
    return out;
}

struct ReferenceCase {
    const char* name;
    std::string_view segmented;  // as BudouX 0.10.4's own parser splits it
};
void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }

class PhraseModelTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(PhraseModelTest, MatchesTheReferenceParser) {
    std::string text(GetParam().segmented);
    std::erase(text, '|');
    EXPECT_EQ(Segmented(text), GetParam().segmented);
}

// Reference outputs of BudouX's parser with the same model file. A shift or
// loss of any of the thirteen features changes at least one of them; they
// also hold the ends of the text (where features fall outside it), digits,
// Latin letters and spaces.
INSTANTIATE_TEST_SUITE_P(
    PhraseBreaks, PhraseModelTest,
    testing::Values(
        ReferenceCase{"ReadmeExample", "今日は|天気です。"},
        ReferenceCase{"Adverb", "彼は|たまたま|駅に|いた。"},
        ReferenceCase{"Hint", "証言に|出てくる|「音」に|注目しよう。|その|音は、|あの|日あの|店で|本当に|鳴ることが|できたか。"},
        ReferenceCase{"Statement", "背表紙の|字が|読めなくても、|三十年の|勤めで|覚えていた|ことがある。"},
        ReferenceCase{"ItemText", "割れた|窓の|破片。|大半は|庭側に|散っている。|雨で|ぬかるんだ|庭に、|足跡は|ひとつもない。"},
        ReferenceCase{"SplitsThisName", "野々|村芳江|（61）"},
        ReferenceCase{"Spaces", "履歴は|「22:30 お湯はり開始」|「22:50 お湯はり完了」だけ。|追いだきは|ない。"},
        ReferenceCase{"Latin", "PX-2000型の|ナイフ、|製造番号は|AB12345678901234。"},
        ReferenceCase{"OneCharacter", "雨"},
        ReferenceCase{"Empty", ""}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

}  // namespace
