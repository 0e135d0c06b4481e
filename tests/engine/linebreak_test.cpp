// Line breaking of Japanese text boxes, and the Japanese font lookup.
#include "engine/backends/common/FontLocator.h"
#include "engine/text/LineBreak.h"
#include "StandInFont.h"
#include "Utf8Check.h"
#include "engine/text/PhraseBreaks.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::text::BreakLines;
using engine::text::BreakLinesWithRanges;
using engine::text::BrokenLine;
using Lines = std::vector<std::string>;

float Measure(std::string_view utf8) { return test::StandInWidth(utf8); }

Lines Break(std::string_view text, float width) { return BreakLines(text, width, Measure); }

// Decodes valid UTF-8 (the tests only feed the breaker's own output here).
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out += c;
        i += length;
    }
    return out;
}

using test::IsValidUtf8;

// --- Exact layouts: the greedy choice, the kinsoku push-out, forced cuts ---

struct LayoutCase {
    const char* name;
    std::string_view text;
    float width;
    Lines expected;
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, BreaksAsExpected) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(Break(c.text, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    LineBreak, LayoutTest,
    testing::Values(
        LayoutCase{"BreaksBetweenPhrases", "今日は晴れです", 4, {"今日は", "晴れです"}},
        // 。 may not start a line: う moves down with it.
        LayoutCase{"PushesOutBeforeFullStop", "あいう。えお", 3, {"あい", "う。", "えお"}},
        // Small kana are breakable before in plain UAX #14; kinsoku keeps them.
        LayoutCase{"KeepsSmallKanaOffLineStart", "あいっう", 2, {"あ", "いっ", "う"}},
        LayoutCase{"KeepsProlongedMarkOffLineStart", "あいーう", 2, {"あ", "いー", "う"}},
        LayoutCase{"KeepsBracketsWithTheirText", "彼は「はい」と言った", 3,
                   {"彼は", "「は", "い」と", "言った"}},
        LayoutCase{"BreaksLatinAtSpaces", "hello world foo", 3, {"hello", "world", "foo"}},
        LayoutCase{"DropsSpacesAtWrap", "ab      cd", 1.5, {"ab", "cd"}},
        LayoutCase{"DropsIdeographicSpaceAtWrap", "あいう　えお", 3, {"あいう", "えお"}},
        LayoutCase{"CutsLongWord", "abcdefghijklmnop", 2, {"abcd", "efgh", "ijkl", "mnop"}},
        LayoutCase{"CutsLongWordAfterKanji", "日本語abcdefgh", 3, {"日本語", "abcdef", "gh"}},
        // A forced cut still avoids starting a line with a closing mark.
        LayoutCase{"ForcedCutKeepsKinsokuWhenItCan", "abcde)fgh", 2.5, {"abcd", "e)fgh"}},
        // Nothing but opening brackets: kinsoku cannot hold, the width does.
        LayoutCase{"ForcedCutNeverOverflows", "「「「「「", 2, {"「「", "「「", "「"}},
        // The voiced mark U+3099 stays with its kana even when cut by force.
        LayoutCase{"ForcedCutKeepsCombiningMark", "ab\u304B\u3099cd", 1.5, {"ab", "\u304B\u3099", "cd"}},
        LayoutCase{"CharacterWiderThanBoxStandsAlone", "あい", 0.5, {"あ", "い"}},
        LayoutCase{"KeepsNewlines", "あ\n\nい", 10, {"あ", "", "い"}},
        LayoutCase{"TrailingNewlineGivesEmptyLine", "あい\n", 10, {"あい", ""}},
        LayoutCase{"CrLfIsOneBreak", "あ\r\nい", 10, {"あ", "い"}},
        LayoutCase{"KeepsIndentationDropsTrailingSpaces", "  あ   \nい", 10, {"  あ", "い"}},
        LayoutCase{"SpacesOnlyLineIsEmpty", "   ", 10, {""}},
        LayoutCase{"EmptyInputHasNoLines", "", 10, {}},
        LayoutCase{"InvalidBytesBecomeReplacement", "a\xFF" "b", 10, {"a\uFFFD" "b"}},
        // U+FFFF is valid UTF-8 (a noncharacter, as pasted text may hold).
        LayoutCase{"NoncharacterIsKept", "あ\uFFFFい\uFFFF", 10, {"あ\uFFFFい\uFFFF"}},
        LayoutCase{"TruncatedSequenceAtEnd", "あ\xE3\x81", 10, {"あ\uFFFD\uFFFD"}},
        // Overlong "/" (two- and three-byte forms), then an encoded surrogate.
        LayoutCase{"OverlongAndSurrogateRejected", "\xC0\xAF\xE0\x80\xAF\xED\xA0\x80", 10,
                   {"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// --- The game's own sentences: whole words and names, no stray last line ---

INSTANTIATE_TEST_SUITE_P(
    GameSentences, LayoutTest,
    testing::Values(
        // Character breaks left 「た？」 alone under the question.
        LayoutCase{"QuestionEndsOnAWholePhrase", "二人はどうやってアリバイを作った？", 15,
                   {"二人はどうやってアリバイを", "作った？"}},
        // Character breaks left 「み。」 alone at the end.
        LayoutCase{"ParagraphEndsOnAWholePhrase", "書斎の机の下にあった楽譜の4ページ目。鉛筆で「ここは静かに」と書き込み。", 18,
                   {"書斎の机の下にあった楽譜の", "4ページ目。鉛筆で「ここは静かに」と", "書き込み。"}},
        // The model joins 「無事で、りんご飴は」: a comma still ends a phrase.
        LayoutCase{"BreaksAfterComma", "鍋の甘酒は大勢が飲んで無事で、りんご飴は手つかず。", 19,
                   {"鍋の甘酒は大勢が飲んで無事で、", "りんご飴は手つかず。"}},
        // ピ/アノ: a katakana word stays whole.
        LayoutCase{"KeepsKatakanaWord", "客が21時45分に撮った写真。ピアノを弾く柚木と、最前列の鏑木・宍戸・水城。", 14,
                   {"客が21時45分に撮った写真。", "ピアノを弾く柚木と、最前列の", "鏑木・宍戸・水城。"}},
        // ロ/ビー, and 権/藤 and 日比/野 in brackets split by an ideographic space.
        LayoutCase{"KeepsNamesInBrackets", "ロビーの宿帳。部屋割りは「萩の間　権藤」「菊の間　日比野」のままだ。", 9,
                   {"ロビーの宿帳。", "部屋割りは「萩の間", "権藤」「菊の間", "日比野」のままだ。"}},
        LayoutCase{"KeepsFullName", "大雪に閉ざされた山の宿で、学生の日比野翔太が客室で亡くなっていた。昨夜は停電があった。", 17,
                   {"大雪に閉ざされた山の宿で、学生の", "日比野翔太が客室で亡くなっていた。", "昨夜は停電があった。"}},
        LayoutCase{"KeepsNameBeforeParticle", "嵐の夜の総合病院。21時、見回りの警備員が、屋上に倒れている院長の御子柴を見つけた。", 17,
                   {"嵐の夜の総合病院。21時、見回りの", "警備員が、屋上に倒れている院長の", "御子柴を見つけた。"}},
        // The model alone splits 結城/志津子, 野々/村芳江 and 夜/想曲: short
        // kanji runs stay whole.
        LayoutCase{"KeepsNameTheModelSplits", "閉館後の大学図書館。書庫の奥で、司書の結城志津子が一冊の本を握ったまま倒れていた。", 15,
                   {"閉館後の大学図書館。書庫の", "奥で、司書の結城志津子が一冊の", "本を握ったまま倒れていた。"}},
        LayoutCase{"KeepsSuspectNameWhole", "野々村芳江（61）", 7, {"野々村芳江", "（61）"}},
        LayoutCase{"KeepsCompoundWhole", "くり返す夜想曲", 6, {"くり返す", "夜想曲"}},
        // A last line of one or two characters is pulled up by breaking the
        // line before earlier: 「生徒」 and 「だった。」 come down with more.
        LayoutCase{"PullsUpOrphanWord", "久我先生のクラスの生徒", 10, {"久我先生の", "クラスの生徒"}},
        LayoutCase{"PullsUpOrphanAfterManyLines",
                   "「6時に朝刊を取りに出た」と言う生田だが、朝刊は郵便受けに残ったままだった。", 8,
                   {"「6時に朝刊を", "取りに出た」と", "言う生田だが、", "朝刊は郵便受けに", "残ったまま", "だった。"}},
        // Only a phrase wider than the line is broken inside, between words
        // first (看護師 stays whole, 合唱|コンクール parts at the script change).
        LayoutCase{"LongPhraseBreaksBetweenWords", "点滴に薬を混ぜるなんて、看護師さんにしかできないでしょう」", 13,
                   {"点滴に薬を混ぜるなんて、", "看護師さんにしかできないで", "しょう」"}},
        LayoutCase{"LongPhraseBreaksAtScriptChange", "舞台袖に転がっていた合唱コンクールのトロフィー。", 11,
                   {"舞台袖に転がっていた", "合唱コンクールの", "トロフィー。"}},
        // A word wider than the line fills it, still keeping kinsoku (ャ).
        LayoutCase{"WordWiderThanLineFillsIt", "インタースティシャル広告", 8, {"インタースティ", "シャル広告"}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// --- Invariants over game-like paragraphs at many widths ---

struct ParagraphCase {
    const char* name;
    std::string_view text;
};
void PrintTo(const ParagraphCase& c, std::ostream* out) { *out << c.name; }

// The widths start at 5: a character followed by its longest run of
// no-start marks (ええーっ！？ gives えーっ！？) must fit on one line, or no
// layout can keep the rules.
class KinsokuInvariantTest : public testing::TestWithParam<ParagraphCase> {};

// True when source[begin, end) holds only what a break may drop: spaces
// (U+0020, U+3000) and newlines.
bool OnlyDroppable(std::string_view source, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end;) {
        if (source.substr(i, 3) == "\u3000") {
            i += 3;
        } else if (source[i] == ' ' || source[i] == '\n') {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// The lines, in order, are the text itself: between two lines only spaces
// and newlines are missing.
void ExpectLinesRebuildText(std::string_view text, const std::vector<BrokenLine>& lines) {
    std::size_t pos = 0;
    for (const BrokenLine& line : lines) {
        ASSERT_LE(pos, line.begin);
        EXPECT_TRUE(OnlyDroppable(text, pos, line.begin)) << "text lost before " << line.text;
        EXPECT_EQ(text.substr(line.begin, line.end - line.begin), line.text);
        pos = line.end;
    }
    EXPECT_TRUE(OnlyDroppable(text, pos, text.size())) << "text lost at the end";
}

bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }

// The run of characters like text[at] (kanji, or katakana) around at: its
// length, and its length with the brackets and marks that kinsoku binds to
// it (（四十二歳）。), which is what must fit on a line.
struct Run {
    std::size_t length;
    std::size_t boundLength;
};
Run RunAround(const std::u32string& text, std::size_t at, bool (*like)(char32_t)) {
    std::size_t begin = at;
    while (begin > 0 && like(text[begin - 1])) --begin;
    std::size_t end = at;
    while (end < text.size() && like(text[end])) ++end;
    const std::size_t length = end - begin;
    while (begin > 0 && engine::text::IsForbiddenAtLineEnd(text[begin - 1])) --begin;
    while (end < text.size() && engine::text::IsForbiddenAtLineStart(text[end])) ++end;
    return {length, end - begin};
}

// A kanji name or compound (a run of up to six) and a katakana word stay on
// one line whenever they fit on one (all the characters here are 1 wide).
void ExpectWordsWhole(std::string_view text, const std::vector<BrokenLine>& lines, float width) {
    const std::u32string chars = Decode(text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // Where the next line starts, in characters.
        const std::size_t at = Decode(text.substr(0, lines[i + 1].begin)).size();
        if (lines[i].text.empty() || at == 0 || at >= chars.size()) continue;
        const char32_t before = chars[at - 1];
        const char32_t after = chars[at];
        if (engine::text::IsKanjiLike(before) && engine::text::IsKanjiLike(after)) {
            const Run run = RunAround(chars, at, engine::text::IsKanjiLike);
            EXPECT_TRUE(run.length > engine::text::kKanjiRunKeptWhole || run.boundLength > width)
                << "split kanji run after " << lines[i].text;
        }
        if (IsKatakana(before) && IsKatakana(after)) {
            EXPECT_GT(RunAround(chars, at, IsKatakana).boundLength, width) << "split word after " << lines[i].text;
        }
    }
}

TEST_P(KinsokuInvariantTest, EveryWidthKeepsTheRules) {
    const std::string_view text = GetParam().text;
    for (const float width : {5.0f, 6.0f, 6.5f, 7.0f, 9.0f, 12.0f, 20.0f}) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        const std::vector<BrokenLine> lines = BreakLinesWithRanges(text, width, Measure);
        ExpectLinesRebuildText(text, lines);
        ExpectWordsWhole(text, lines, width);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i].text;
            SCOPED_TRACE(line);
            EXPECT_LE(Measure(line), width);
            if (line.empty()) continue;
            const std::u32string chars = Decode(line);
            EXPECT_FALSE(engine::text::IsForbiddenAtLineEnd(chars.back()));
            EXPECT_NE(chars.back(), U' ');
            const bool startsSourceLine = lines[i].begin == 0 || text[lines[i].begin - 1] == '\n';
            if (!startsSourceLine) {
                EXPECT_FALSE(engine::text::IsForbiddenAtLineStart(chars.front()));
                EXPECT_NE(chars.front(), U' ');
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LineBreak, KinsokuInvariantTest,
    testing::Values(
        ParagraphCase{"Outline",
                      "被害者は午後十時ごろ、書斎で倒れているところを発見された。"
                      "第一発見者は家政婦の佐藤さん（四十二歳）。"},
        ParagraphCase{"Statement",
                      "「ちょっと待ってください！　私はその時間、ずっと台所にいました。」"
                      "『本当ですか？』――彼女はそう言って、目をそらした。"},
        ParagraphCase{"PunctuationRuns",
                      "えっ……？　ええーっ！？　【証拠】〈凶器〉《謎》〔注〕。人々、いすゞ、こゝろ。"
                      "ファイルとウェブ、ショッキングなニュース、ヴァイオリン、キャッチャー。"},
        ParagraphCase{"MixedLatin",
                      "凶器はPX-2000型のナイフ、製造番号はAB12345678901234。"
                      "詳しくは https://example.com/case/01 を参照 (see page 3)."},
        ParagraphCase{"Explanation",
                      "21時10分、当主は内線で柚木を呼んだ。柚木は書斎に入っていないと言うが、"
                      "抜けた楽譜の4ページ目が書斎の机の下にあった。一方、21時45分に当主と話したという"
                      "水城は、同じ時刻の写真で広間の最前列に写っている。偽りの証言で死亡時刻を遅らせ、"
                      "柚木に演奏中のアリバイを与えたのだ。"},
        ParagraphCase{"ManyLines", "一行目です。\n\n「二行目」は、ここ。\n  字下げした三行目、です。"}),
    [](const testing::TestParamInfo<ParagraphCase>& info) { return std::string(info.param.name); });

TEST(LineBreak, RangesPointIntoTheSource) {
    const std::string text = "ab\xFF" "cd efgh\nあい";
    const std::vector<BrokenLine> lines = BreakLinesWithRanges(text, 3.0f, Measure);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "ab\uFFFD" "cd");  // the bad byte is one U+FFFD in the text
    EXPECT_EQ(lines[0].begin, 0u);
    EXPECT_EQ(lines[0].end, 5u);  // and one byte in the source
    EXPECT_EQ(lines[1].text, "efgh");
    EXPECT_EQ(lines[1].begin, 6u);
    EXPECT_EQ(lines[2].begin, 11u);
    EXPECT_EQ(lines[2].end, text.size());
}

TEST(LineBreak, OutputIsValidUtf8WhateverTheInput) {
    std::string bytes;
    for (int i = 0; i < 512; ++i) bytes += static_cast<char>((i * 167 + 13) % 256);
    for (const float width : {0.0f, 1.0f, 4.0f}) {
        for (const std::string& line : Break(bytes, width)) {
            EXPECT_TRUE(IsValidUtf8(line));
            EXPECT_TRUE(Measure(line) <= width || Decode(line).size() == 1) << line;
        }
    }
}

// --- Font lookup ---

// The family names fontconfig lists for one face of a font file.
std::vector<std::string> FamiliesOfFace(const engine::FontFace& face) {
    std::vector<std::string> families;
    FcConfig* config = FcInitLoadConfigAndFonts();  // private: FcInit's would leak
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.path.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, static_cast<int>(face.faceIndex));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n) {
            families.emplace_back(reinterpret_cast<const char*>(family));
        }
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return families;
}

TEST(FontLocator, FindsAJapaneseFont) {
    for (const bool bold : {false, true}) {
        const engine::FontFace face = engine::FontLocator::FindJapaneseFont(bold);
        if (face.path.empty()) GTEST_SKIP() << "no font with Japanese coverage is installed";
        SCOPED_TRACE(face.path);
        EXPECT_TRUE(std::filesystem::is_regular_file(face.path));
        EXPECT_GE(face.faceIndex, 0);
        // Noto CJK is a collection of JP, KR, SC, TC and HK faces: the index
        // must name the JP one, and the weight must follow the request.
        if (face.path.find("NotoSansCJK") != std::string::npos) {
            EXPECT_EQ(FamiliesOfFace(face), std::vector<std::string>{"Noto Sans CJK JP"});
            EXPECT_NE(face.path.find(bold ? "Bold" : "Regular"), std::string::npos);
        }
    }
}

}  // namespace
