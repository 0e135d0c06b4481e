// The Unicode line breaking rules over the generated table: the published
// conformance cases, the Japanese resolution, and agreement with libunibreak
// on every text the game shows.
#include "engine/text/BreakOpportunities.h"
#include "engine/text/LineBreakClasses.h"
#include "engine/text/UnicodeBreaks.h"
#include "SourceStrings.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::text::FindUnicodeBreaksByTable;
using engine::text::UnicodeBreak;


std::string Encode(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) engine::text::AppendUtf8(out, c > 0x10FFFF ? 0xFFFD : c);
    return out;
}

// The text with "|" at every gap where a line may end.
std::string Marked(std::u32string_view text, const std::vector<UnicodeBreak>& verdicts) {
    std::u32string marked;
    for (std::size_t i = 0; i < text.size(); ++i) {
        marked += text[i];
        if (i + 1 < text.size() && verdicts[i] != UnicodeBreak::Prohibited) marked += U'|';
    }
    return Encode(marked);
}

// --- The published conformance cases ---

using engine::text::LineBreakClass;
using engine::text::LineBreakPropertiesOf;

// The pairs the untailored number rule keeps together that the test file's
// numeric tailoring may part (".5", "/2", "-3" after a letter, "%(" ...):
// this breaker keeps them together as well.
bool IsPlainNumberPair(char32_t before, char32_t after) {
    using C = LineBreakClass;
    const C a = LineBreakPropertiesOf(before).lineBreak;
    const C b = LineBreakPropertiesOf(after).lineBreak;
    const auto in = [](C c, std::initializer_list<C> set) { return std::find(set.begin(), set.end(), c) != set.end(); };
    return (in(a, {C::CL, C::CP, C::NU}) && in(b, {C::PO, C::PR})) ||
           (in(a, {C::PO, C::PR}) && in(b, {C::OP, C::NU})) || (in(a, {C::HY, C::IS, C::NU, C::SY}) && b == C::NU);
}

bool IsMark(char32_t c) {
    const LineBreakClass lineBreak = LineBreakPropertiesOf(c).lineBreak;
    return lineBreak == LineBreakClass::CM || lineBreak == LineBreakClass::ZWJ;
}

// Every line of the Unicode data's own test file, "× 0041 ÷ 0020 × ...",
// but for two Japanese choices: an ambiguous character (AI) is an ideograph
// here, so the lines with one are left out, and the plain number pairs
// above hold.
TEST(UnicodeBreaks, PassTheUnicodeConformanceCases) {
    const std::filesystem::path path = std::filesystem::path(ZV_UNICODE_DATA_DIR) / "auxiliary/LineBreakTest.txt";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::string line;
    bool sawCases = false;
    while (std::getline(file, line)) {
        const std::size_t comment = line.find('#');
        if (line.find("(AI_AL)") != std::string::npos) continue;
        std::istringstream fields(line.substr(0, comment));
        std::u32string text;
        std::vector<bool> expected;  // per gap, the one before each code point first
        for (std::string field; fields >> field;) {
            if (field == "\u00D7") {
                expected.push_back(false);
            } else if (field == "\u00F7") {
                expected.push_back(true);
            } else {
                text += static_cast<char32_t>(std::stoul(field, nullptr, 16));
            }
        }
        if (text.empty()) continue;
        sawCases = true;
        const std::vector<UnicodeBreak> verdicts = FindUnicodeBreaksByTable(text);
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            std::size_t base = i;  // combining marks take their base's class
            while (base > 0 && IsMark(text[base])) --base;
            if (expected[i + 1] && IsPlainNumberPair(text[base], text[i + 1])) {
                EXPECT_EQ(verdicts[i], UnicodeBreak::Prohibited) << line;
            } else {
                EXPECT_EQ(verdicts[i] != UnicodeBreak::Prohibited, expected[i + 1]) << line;
            }
        }
        EXPECT_EQ(verdicts.back(), UnicodeBreak::Mandatory) << line;
    }
    EXPECT_TRUE(sawCases) << path << " holds no cases";
}

// --- Japanese text and the edge cases of the table ---

struct MarkedCase {
    const char* name;
    std::u32string text;
    const char* expected;  // "|" where a line may end
};

class UnicodeBreaksMarkedTest : public testing::TestWithParam<MarkedCase> {};

TEST_P(UnicodeBreaksMarkedTest, BreaksWhereExpected) {
    const MarkedCase& c = GetParam();
    EXPECT_EQ(Marked(c.text, FindUnicodeBreaksByTable(c.text)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Japanese, UnicodeBreaksMarkedTest,
    testing::Values(
        // Ambiguous characters (※, ①, ○) break like the ideographs around them.
        MarkedCase{"Ambiguous", U"注※①○印", "注|※|①|○|印"},
        // Small kana and ー never start a line (strict nonstarters).
        MarkedCase{"SmallKanaAndLongVowel", U"チョコレートァっ", "チョ|コ|レー|トァっ"},
        // Brackets hold to what they enclose; a closing one takes 。 and 、.
        MarkedCase{"Brackets", U"「嘘だ」。（29）と", "「嘘|だ」。|（29）|と"},
        MarkedCase{"DigitsWithUnits", U"21時10分、3.5cm、100%。", "21|時|10|分、|3.5cm、|100%。"},
        MarkedCase{"LatinWords", U"Tシャツとmy friend", "T|シャ|ツ|と|my |friend"},
        // An emoji with a skin tone, a family joined by ZWJ, a flag: each one unit.
        MarkedCase{"Emoji", U"手\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\U0001F1EF\U0001F1F5\U0001F1EF",
                   "手|\U0001F44D\U0001F3FD|\U0001F468\u200D\U0001F469|\U0001F1EF\U0001F1F5|\U0001F1EF"},
        // A combining mark stays with its base; after a space it starts a letter.
        MarkedCase{"CombiningMarks", U"か\u3099な \u0301a", "か\u3099|な |\u0301a"},
        // Noncharacters, unassigned and private use code points, and values
        // beyond Unicode read as letters and do not stop the rules.
        MarkedCase{"OddCodePoints", U"あ\uFFFF\U000E0FFF\U0010FFFF" + std::u32string(1, 0x110000) + U"あ",
                   "あ|\uFFFF\U000E0FFF\U0010FFFF|\uFFFD|あ"}),
    [](const testing::TestParamInfo<MarkedCase>& info) { return std::string(info.param.name); });

TEST(UnicodeBreaks, HardLineEndsAreMandatoryAndTheEndIsToo) {
    const std::u32string text = U"あ\u000Cい\r\nう\u0085え";
    const std::vector<UnicodeBreak> verdicts = FindUnicodeBreaksByTable(text);
    ASSERT_EQ(verdicts.size(), text.size());
    EXPECT_EQ(verdicts[1], UnicodeBreak::Mandatory);   // after the form feed
    EXPECT_EQ(verdicts[3], UnicodeBreak::Prohibited);  // between CR and LF
    EXPECT_EQ(verdicts[4], UnicodeBreak::Mandatory);
    EXPECT_EQ(verdicts[6], UnicodeBreak::Mandatory);
    EXPECT_EQ(verdicts.back(), UnicodeBreak::Mandatory);
    EXPECT_TRUE(FindUnicodeBreaksByTable(U"").empty());
}

#if ZV_HAVE_LIBUNIBREAK

using engine::text::FindBreakOpportunities;
using engine::text::FindUnicodeBreaksByLibunibreak;

// --- Agreement with libunibreak on what the game shows ---

std::vector<std::u32string> GameParagraphs() {
    std::vector<std::u32string> decoded;
    for (const std::string& paragraph : test::GameSourceParagraphs(ZV_SOURCE_DIR)) {
        if (paragraph.find_first_not_of(' ') != std::string::npos) decoded.push_back(engine::text::DecodeUtf8(paragraph));
    }
    return decoded;
}

// Mixed texts the game's own do not show yet: what a player may type into
// the contact form, and the corners of the rules.
const std::vector<std::u32string> kTrickyTexts = {
    U"Zelvantisの事件ファイル3、ver.1.2.0（2024年）を遊びました。",
    U"身長180cm、体重72kg、気温-3.5℃、湿度45%、価格¥1,200、$9.99。",
    U"「ちょっと待って！」（小声で）『ええ？』――そう言った……。",
    U"コーヒー、ケーキ、ぁぃぅぇぉっゃゅょゎヵヶ、々〻ゝゞヽヾ。",
    U"メール: player@example.com、URL https://example.com/a-b_c?d=1",
    U"楽しかった😀👍🏽👨‍👩‍👧🇯🇵🇯🇵🇯、また遊びます❤️！",
    U"abc\uFFFFdef\uFFFEあ\uFFFDい",
    U"It's a well-known fact—isn't it? (Yes.) “Quoted” ‘text’ «here».",
    U"Ｆｕｌｌ　ｗｉｄｔｈ　ＡＢＣ　１２３！？",
    U"한국어 텍스트와 中文文本 และภาษาไทย",
};

// Where this libunibreak predates the rules the table follows, the two may
// differ, each time for one of these reasons only (the table's way is the
// current rules' and reads better):
struct KnownDifference {
    const char* reason;
    bool (*applies)(char32_t before, char32_t after);
};
const KnownDifference kKnownDifferences[] = {
    {"an emoji with its skin tone or joined by U+200D stays one picture",
     [](char32_t before, char32_t after) { return before == 0x200D || (after >= 0x1F3FB && after <= 0x1F3FF); }},
    {"a full width opening bracket may start a line after a letter or digit",
     [](char32_t, char32_t after) {
         return LineBreakPropertiesOf(after).lineBreak == LineBreakClass::OP && LineBreakPropertiesOf(after).wide;
     }},
    {"a letter keeps a postfix or prefix sign (#%, A$)",
     [](char32_t before, char32_t after) {
         const LineBreakClass b = LineBreakPropertiesOf(after).lineBreak;
         return LineBreakPropertiesOf(before).lineBreak == LineBreakClass::AL &&
                (b == LineBreakClass::PO || b == LineBreakClass::PR);
     }},
    {"U+FFFF, a noncharacter, is a letter (libunibreak is given U+FFFD for it)",
     [](char32_t before, char32_t after) { return before == 0xFFFF || after == 0xFFFF; }},
};

// The gaps where the two breakers' opportunities differ for no known reason.
std::vector<std::string> Differences(std::u32string_view paragraph) {
    const std::vector<UnicodeBreak> table = FindUnicodeBreaksByTable(paragraph);
    const std::vector<UnicodeBreak> library = FindUnicodeBreaksByLibunibreak(paragraph);
    const auto ours = FindBreakOpportunities(paragraph, table);
    const auto theirs = FindBreakOpportunities(paragraph, library);
    std::vector<std::string> found;
    for (std::size_t i = 0; i + 1 < paragraph.size(); ++i) {
        if (ours[i] == theirs[i]) continue;
        const auto known =
            std::find_if(std::begin(kKnownDifferences), std::end(kKnownDifferences),
                         [&](const KnownDifference& d) { return d.applies(paragraph[i], paragraph[i + 1]); });
        if (known != std::end(kKnownDifferences)) continue;
        found.push_back("after \"" + Encode(paragraph.substr(0, i + 1)) + "\" in\n  table       " +
                        Marked(paragraph, table) + "\n  libunibreak " + Marked(paragraph, library));
    }
    return found;
}

TEST(UnicodeBreaks, AgreeWithLibunibreakOnEveryGameText) {
    const std::vector<std::u32string> paragraphs = GameParagraphs();
    ASSERT_FALSE(paragraphs.empty()) << "no texts found under " << ZV_SOURCE_DIR;
    for (const std::u32string& paragraph : paragraphs) {
        for (const std::string& difference : Differences(paragraph)) ADD_FAILURE() << difference;
    }
}

TEST(UnicodeBreaks, AgreeWithLibunibreakOnMixedTexts) {
    for (const std::u32string& paragraph : kTrickyTexts) {
        for (const std::string& difference : Differences(paragraph)) ADD_FAILURE() << difference;
    }
}

// This libunibreak aborts on U+FFFF and on flag emoji; its adapter must not.
TEST(UnicodeBreaks, LibunibreakAdapterTakesFlagsAndNoncharacters) {
    const std::u32string text = U"旗\U0001F1EF\U0001F1F5\U0001F1EF\uFFFFだ";
    EXPECT_EQ(Marked(text, FindUnicodeBreaksByLibunibreak(text)), Marked(text, FindUnicodeBreaksByTable(text)));
}

#endif

}  // namespace
