#include "data/Const.h"

#include <cstdio>

#include "data/StageTable.h"

StageData Const::GetStageInfo(int32_t Stage) {
    StageData d;
    d.number = Stage;
    if (Stage < 1 || Stage > 40) return d;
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
    for (const auto& item : c.items) d.items.push_back({std::string(item.name), std::string(item.desc)});
    for (int i = 0; i < c.suspectCount; ++i)
        d.yougishas.push_back({std::string(c.yougishas[i].name), std::string(c.yougishas[i].kankei),
                               std::string(c.yougishas[i].msg)});
    d.hannin = c.hannin;
    d.hannin2 = c.hannin2;
    return d;
}

std::string Const::TwoDigits(int32_t n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(n));
    return buf;
}

std::string Const::ClearKey(int32_t stage) { return std::string(STAGE_CLEAR_KEY) + TwoDigits(stage); }

std::string Const::ItemKey(int32_t stage, int32_t item) {
    return std::string(STAGE_GET_ITEM) + TwoDigits(stage) + std::string(ITEM_PART) + TwoDigits(item);
}

std::string Const::YougiWatchKey(int32_t stage) { return std::string(STAGE_YOUGI_WATCH) + TwoDigits(stage); }
