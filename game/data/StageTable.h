#pragma once
// The compiled-in texts of the forty cases and of the epilogue, generated at
// build time from content/cases/*.toml (tools/cases/gen_cases.py). Cases are
// read through Const::GetStageInfo, which turns an entry into a StageData.
#include <string_view>

namespace stage_table {

struct ItemText {
    std::string_view name, desc;
};
struct SuspectText {
    std::string_view name, kankei, msg;
};
struct RulesText {
    int pictures;          // 1, or 2 in the extended stages
    int itemPicture[4];    // the picture each item lies on
    int grantedItem;       // 1-based item handed over at the start, 0 for none
    int culpritsPortrait;  // portrait number of the culprits together, 0 for none
    bool reviewAfter;
};
struct CaseText {
    std::string_view title, gaiyo, question;
    std::string_view kouho[3];
    int answer;
    std::string_view hint[2];
    std::string_view kaisetsu, douki;
    int hannin, hannin2;
    ItemText items[4];
    SuspectText yougishas[4];
    int suspectCount;
    RulesText rules;
};

/// The epilogue after the last case: a title and 3 to 5 pages of narration.
struct EndingText {
    std::string_view title;
    std::string_view pages[5];
    int pageCount;
};

/// Element s - 1 is stage s.
extern const CaseText kCases[40];
/// The epilogue, from content/cases/ending.toml.
extern const EndingText kEnding;

}  // namespace stage_table
