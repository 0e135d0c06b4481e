// The browser build's fonts, cut down to the game's characters: every
// character of every case (from the compiled-in table) and of every string in
// the game's and the engine's sources has a glyph in both faces, and so does what a player may
// type into the contact form in kana, digits and Latin letters.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SourceStrings.h"
#include "data/Const.h"

namespace {


std::vector<std::string> CaseTexts() {
    std::vector<std::string> texts;
    for (int stage = 1; stage <= 40; ++stage) {
        const StageData d = Const::GetStageInfo(stage);
        texts.insert(texts.end(), {d.title, d.gaiyo, d.kaisetsu, d.douki});
        texts.insert(texts.end(), d.hint.begin(), d.hint.end());
        if (d.suiri) {
            texts.push_back(d.suiri->question);
            texts.insert(texts.end(), d.suiri->kouho.begin(), d.suiri->kouho.end());
        }
        for (const ItemData& item : d.items) texts.insert(texts.end(), {item.name, item.desc});
        for (const YougishaData& y : d.yougishas) texts.insert(texts.end(), {y.name, y.kankei, y.msg});
    }
    return texts;
}

// Who shows which character first, for a readable failure.
struct Needed {
    char32_t c;
    std::string where;
};

std::vector<Needed> NeededCharacters() {
    std::set<char32_t> seen;
    std::vector<Needed> needed;
    const auto add = [&](const std::string& text, const std::string& where) {
        for (const char32_t c : engine::text::DecodeUtf8(text)) {
            if (c >= 0x20 && seen.insert(c).second) needed.push_back({c, where + ": " + text.substr(0, 60)});
        }
    };
    for (const std::string& text : CaseTexts()) add(text, "case text");
    for (const std::string& text : test::GameSourceParagraphs(ZV_SOURCE_DIR)) add(text, "game string");
    std::string typed = "0123456789０１２３４５６７８９ABCXYZabcxyzＡＺａｚ、。！？「」（）ー・…";
    for (char32_t c = 0x3041; c <= 0x3096; ++c) engine::text::AppendUtf8(typed, c);  // hiragana
    for (char32_t c = 0x30A1; c <= 0x30FA; ++c) engine::text::AppendUtf8(typed, c);  // katakana
    add(typed, "typed");
    return needed;
}

TEST(FontSubset, HoldsEveryCharacterTheGameShows) {
#ifndef ZV_WEB_FONT_DIR
    GTEST_SKIP() << "the font subsets are not built here (no python3-fonttools)";
#else
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    ASSERT_FALSE(test::GameSourceParagraphs(ZV_SOURCE_DIR).empty()) << "no game sources under " << ZV_SOURCE_DIR;
    const std::vector<Needed> needed = NeededCharacters();
    for (const char* face : {"font-regular.otf", "font-bold.otf"}) {
        const std::filesystem::path path = std::filesystem::path(ZV_WEB_FONT_DIR) / face;
        TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
        ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
        for (const Needed& n : needed) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(n.c)))
                << face << " has no U+" << std::hex << static_cast<unsigned>(n.c) << " (" << n.where << ")";
        }
        // And the cut is a cut: a common character no text uses is left out.
        EXPECT_FALSE(TTF_GlyphIsProvided32(font, 0x9B31)) << face << " still has 鬱";
        TTF_CloseFont(font);
    }
#endif
}

}  // namespace
