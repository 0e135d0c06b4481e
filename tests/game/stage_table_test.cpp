// The compiled-in table of the forty cases: shapes, indices, lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "data/Const.h"

namespace {

// Length in UTF-16 units, as the case texts are measured.
size_t U16(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The lead byte tells how many bytes the character takes, which assumes valid UTF-8 and i
        // always on a lead byte. A quoted "A" with Japanese brackets is 3 + 1 + 3 bytes and counts
        // as 3 units.
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // A four-byte character lies above U+FFFF and takes a surrogate pair in UTF-16, hence two
        // units.
        n += len == 4 ? 2 : 1;
        i += len;
    }
    return n;
}

bool Quoted(const std::string& s) {
    // Each bracket is 3 bytes in UTF-8. The size test comes before the subtraction, which would
    // wrap round on a shorter string.
    return s.rfind("「", 0) == 0 && s.size() >= 3 && s.compare(s.size() - 3, 3, "」") == 0;
}

struct Shape {
    // Suspects and culprits are numbered from 1, so a hannin2 of 0 means there is no second
    // culprit.
    int suspects, answer, hannin, hannin2;
};
// Entry 0 is an empty filler so that the stage number is the index. The last entry, {4, 1, 1, 4},
// reads as four suspects, answer 1, and culprits 1 and 4.
const Shape kShape[41] = {
    {},           {3, 3, 1, 0}, {3, 2, 2, 0}, {3, 2, 3, 0}, {3, 1, 1, 0}, {3, 2, 1, 0}, {3, 2, 3, 0},
    {3, 3, 3, 0}, {3, 2, 2, 0}, {3, 3, 1, 0}, {4, 2, 2, 0}, {3, 3, 2, 0}, {3, 2, 2, 0}, {3, 2, 1, 0},
    {3, 3, 3, 0}, {3, 1, 3, 0}, {3, 2, 2, 0}, {3, 3, 1, 0}, {3, 3, 3, 0}, {3, 2, 3, 0}, {4, 2, 4, 0},
    {3, 3, 2, 0}, {3, 2, 3, 0}, {3, 3, 1, 0}, {3, 3, 3, 0}, {3, 2, 2, 0}, {3, 2, 3, 0}, {3, 3, 1, 0},
    {3, 2, 3, 0}, {3, 3, 3, 0}, {4, 1, 2, 0}, {3, 2, 2, 0}, {3, 2, 3, 0}, {3, 1, 1, 0}, {3, 2, 3, 0},
    {3, 3, 2, 0}, {3, 2, 3, 0}, {3, 1, 1, 0}, {3, 3, 1, 0}, {3, 1, 2, 0}, {4, 1, 1, 4},
};

// Both limits are inclusive. The macro reads a variable named s from the place of use for its
// message, and it evaluates its text more than once, so the argument must have no side effects.
#define EXPECT_LEN(text, lo, hi) \
    EXPECT_TRUE(U16(text) >= (lo) && U16(text) <= (hi)) << "stage " << s << ": " #text " has " << U16(text)

TEST(StageTable, EveryStageHasItsShapeIndicesAndLengths) {
    for (int s = 1; s <= 40; ++s) {
        StageData d = Const::GetStageInfo(s);
        const Shape& want = kShape[s];
        EXPECT_EQ(d.number, s);
        // These are ASSERTs because the lines below dereference suiri and rely on the counts. The
        // EXPECTs let one run report every wrong text.
        ASSERT_TRUE(d.suiri.has_value()) << s;
        ASSERT_EQ(d.items.size(), 4u) << s;
        ASSERT_EQ(d.suiri->kouho.size(), 3u) << s;
        ASSERT_EQ(d.hint.size(), 2u) << s;
        ASSERT_EQ(static_cast<int>(d.yougishas.size()), want.suspects) << s;
        EXPECT_EQ(d.suiri->answer, want.answer) << s;
        EXPECT_EQ(d.hannin, want.hannin) << s;
        EXPECT_EQ(d.hannin2, want.hannin2) << s;
        EXPECT_LEN(d.title, 5, 10);
        EXPECT_LEN(d.gaiyo, 15, 45);
        EXPECT_LEN(d.suiri->question, 8, 26);
        for (auto& k : d.suiri->kouho) EXPECT_LEN(k, 1, 12);
        for (auto& h : d.hint) EXPECT_LEN(h, 16, 80);
        EXPECT_LEN(d.kaisetsu, 62, 193);
        EXPECT_LEN(d.douki, 68, 117);
        for (auto& i : d.items) {
            EXPECT_LEN(i.name, 1, 8);
            EXPECT_LEN(i.desc, 12, 45);
        }
        for (auto& y : d.yougishas) {
            EXPECT_LEN(y.name, 7, 10);
            EXPECT_NE(y.name.find("（"), std::string::npos) << s << " " << y.name;
            EXPECT_EQ(y.name.compare(y.name.size() - 3, 3, "）"), 0) << s << " " << y.name;
            EXPECT_LEN(y.kankei, 2, 11);
            EXPECT_LEN(y.msg, 28, 61);
            EXPECT_TRUE(Quoted(y.msg)) << s << " " << y.msg;
        }
        // Stage 40 has two culprits, and its motive is checked on its own in the next test.
        if (s != 40) {
            EXPECT_TRUE(Quoted(d.douki)) << s;
        }
    }
}

TEST(StageTable, OnlyStageFortyHasTwoCulprits) {
    for (int s = 1; s <= 40; ++s) EXPECT_EQ(Const::GetStageInfo(s).hannin2 != 0, s == 40) << s;
    StageData last = Const::GetStageInfo(40);
    EXPECT_EQ(last.hannin, 1);
    EXPECT_EQ(last.hannin2, 4);
    // The first and last opening brackets differ only if there are at least two. With none, both
    // searches return npos and the check fails too.
    EXPECT_NE(last.douki.find("「"), last.douki.rfind("「"));
}

// The rules the case files set, as the design gives them: the item handed
// over at the start, the two-picture cases and where their items lie, the
// culprits' joint portrait and the cases after which a review is asked for.
TEST(StageTable, EveryStageCarriesTheRulesOfItsCase) {
    const std::set<int> granted{3, 12, 18, 23, 26, 32, 36}, reviewed{10, 30};
    const std::map<int, std::array<int, 4>> pictures{
        {10, {1, 1, 2, 2}}, {20, {1, 1, 1, 2}}, {30, {1, 1, 2, 2}}, {40, {1, 1, 2, 1}}};
    for (int s = 1; s <= 40; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const StageData d = Const::GetStageInfo(s);
        EXPECT_EQ(d.rules, Const::GetCaseRules(s));
        // Items count from 0, so a granted item of 3 is the fourth one, and -1 means that none is
        // handed over.
        EXPECT_EQ(d.rules.grantedItem, granted.count(s) ? 3 : -1);
        EXPECT_EQ(d.rules.reviewAfter, reviewed.count(s) == 1);
        EXPECT_EQ(d.rules.culprits, s == 40 ? 2 : 1);
        EXPECT_EQ(d.rules.culpritsPortrait, s == 40 ? 5 : 0);
        const auto two = pictures.find(s);
        EXPECT_EQ(d.rules.pictures, two != pictures.end() ? 2 : 1);
        ASSERT_EQ(d.items.size(), 4u);
        // Pictures count from 1. In case 40, {1, 1, 2, 1} puts only the third item on the second
        // picture; a case missing from the map has them all on picture 1.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.items[i].picture, two != pictures.end() ? two->second[i] : 1) << i;
    }
    EXPECT_EQ(Const::GetCaseRules(0), CaseRules{});
    EXPECT_EQ(Const::GetCaseRules(41), CaseRules{});
}

TEST(StageTable, NumbersOutsideOneToFortyGiveAnEmptyRecord) {
    // Takes the nearest numbers on both sides of the range, a negated valid one and a far one. The
    // record still carries the number asked for, while its other fields stay empty or 0.
    for (int s : {0, 41, -1, -40, 1000}) {
        StageData d = Const::GetStageInfo(s);
        EXPECT_EQ(d.number, s);
        EXPECT_TRUE(d.title.empty() && d.gaiyo.empty() && d.kaisetsu.empty() && d.douki.empty());
        EXPECT_FALSE(d.suiri.has_value());
        EXPECT_TRUE(d.hint.empty() && d.items.empty() && d.yougishas.empty());
        EXPECT_EQ(d.hannin, 0);
        EXPECT_EQ(d.hannin2, 0);
    }
}

TEST(StageTable, TwoLookupsGiveEqualButSeparateRecords) {
    StageData a = Const::GetStageInfo(20);
    StageData b = Const::GetStageInfo(20);
    EXPECT_EQ(a, b);
    // Both a field inside an element and the length of a list are changed. If a shared storage
    // with b or with the table, the comparison of b with a fresh lookup would show it.
    a.items[0].name = "changed";
    a.yougishas.pop_back();
    EXPECT_NE(a, b);
    EXPECT_EQ(b, Const::GetStageInfo(20));
    EXPECT_EQ(b.yougishas.size(), 4u);
}

TEST(StageTable, TitlesAreDistinct) {
    std::set<std::string> titles;
    // insert reports false in second when the title is already in the set, so the failure names
    // the later of the two stages.
    for (int s = 1; s <= 40; ++s) EXPECT_TRUE(titles.insert(Const::GetStageInfo(s).title).second) << s;
}

}  // namespace
