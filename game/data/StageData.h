#pragma once
// The records of one case, as the stage table hands them out. Plain data:
// every field starts empty (strings and lists empty, numbers 0).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The deduction question.
struct SuiriData {
    std::string question;
    std::vector<std::string> kouho;  // three candidate answers
    int32_t answer = 0;              // 1-based index of the right candidate
    friend bool operator==(const SuiriData&, const SuiriData&) = default;
};

/// One piece of evidence.
struct ItemData {
    std::string name;
    std::string desc;
    int32_t picture = 1;  // the scene picture it lies on: 1, or 2 in a two-picture case
    friend bool operator==(const ItemData&, const ItemData&) = default;
};

/// One suspect.
struct YougishaData {
    std::string name;    // name with the age in full-width parentheses
    std::string kankei;  // relation to the victim or role at the scene
    std::string msg;     // statement, in 「」
    friend bool operator==(const YougishaData&, const YougishaData&) = default;
};

/// The rules a case sets for play, written in its case file.
struct CaseRules {
    int32_t pictures = 1;          // scene pictures: 2 in the extended stages, with four suspects
    int32_t grantedItem = -1;      // item id the player holds from the start, or -1
    int32_t culprits = 1;          // culprits to name: 2 when the record has a hannin2
    int32_t culpritsPortrait = 0;  // portrait number of the culprits together ("C40_05"), or 0
    bool reviewAfter = false;      // ask for a store review once the case is solved

    bool Extended() const { return pictures == 2; }
    bool TwoCulprits() const { return culprits == 2; }
    friend bool operator==(const CaseRules&, const CaseRules&) = default;
};

/// One case.
struct StageData {
    int32_t number = 0;
    std::string title;
    std::string gaiyo;
    std::optional<SuiriData> suiri;  // empty in the record of an unknown stage
    std::vector<std::string> hint;   // hint 1 and hint 2
    std::string kaisetsu;
    std::string douki;
    int32_t hannin = 0;   // 1-based index into yougishas
    int32_t hannin2 = 0;  // second culprit (stage 40), else 0
    std::vector<ItemData> items;          // four, in item-id order
    std::vector<YougishaData> yougishas;  // three, four in stages 10, 20, 30, 40
    CaseRules rules;

    friend bool operator==(const StageData&, const StageData&) = default;
};
