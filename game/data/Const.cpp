/*
 * Copies one row of the compiled stage table into records the caller owns, and spells the keys
 * under which progress is stored. GetStageInfo builds the texts and takes its rules from
 * GetCaseRules, so both give the same rules. Every key passes its numbers through TwoDigits;
 * changing the spelling would cut the game off from progress already saved.
 */
#include "data/Const.h"

#include <cstdio>

#include "data/StageTable.h"

StageData Const::GetStageInfo(int32_t Stage) {
    StageData d;
    d.number = Stage;
    if (Stage < 1 || Stage > 40) return d;
    // Stages count from 1 and rows from 0: stage 40 is row 39.
    const stage_table::CaseText& c = stage_table::kCases[Stage - 1];
    d.title = c.title;
    d.gaiyo = c.gaiyo;
    SuiriData s;
    s.question = c.question;
    for (auto k : c.kouho) s.kouho.emplace_back(k);
    s.answer = c.answer;
    d.suiri = std::move(s);
    for (auto h : c.hint) d.hint.emplace_back(h);
    d.kaisetsu = c.kaisetsu;
    d.douki = c.douki;
    for (int i = 0; i < 4; ++i)
        d.items.push_back({std::string(c.items[i].name), std::string(c.items[i].desc), c.rules.itemPicture[i]});
    for (int i = 0; i < c.suspectCount; ++i)
        d.yougishas.push_back({std::string(c.yougishas[i].name), std::string(c.yougishas[i].kankei),
                               std::string(c.yougishas[i].msg)});
    d.hannin = c.hannin;
    d.hannin2 = c.hannin2;
    d.rules = GetCaseRules(Stage);
    return d;
}

CaseRules Const::GetCaseRules(int32_t Stage) {
    CaseRules r;
    if (Stage < 1 || Stage > 40) return r;
    const stage_table::CaseText& c = stage_table::kCases[Stage - 1];
    r.pictures = c.rules.pictures;
    // Shifts a number counted from 1 to an item id counted from 0: 3 becomes 2, and 0 becomes -1.
    r.grantedItem = c.rules.grantedItem - 1;
    r.culprits = c.hannin2 != 0 ? 2 : 1;
    r.culpritsPortrait = c.rules.culpritsPortrait;
    r.reviewAfter = c.rules.reviewAfter;
    return r;
}

std::string Const::TwoDigits(int32_t n) {
    // Room for any int32_t: the longest, -2147483648, needs 12 characters with its terminator.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(n));
    return buf;
}

std::string Const::ClearKey(int32_t stage) { return std::string(STAGE_CLEAR_KEY) + TwoDigits(stage); }

std::string Const::ItemKey(int32_t stage, int32_t item) {
    return std::string(STAGE_GET_ITEM) + TwoDigits(stage) + std::string(ITEM_PART) + TwoDigits(item);
}

std::string Const::YougiWatchKey(int32_t stage) { return std::string(STAGE_YOUGI_WATCH) + TwoDigits(stage); }
