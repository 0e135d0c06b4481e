#pragma once
// The stage table lookup and the game's named constants, among them the
// progress keys and how they are formed.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/StageData.h"

class Const {
public:
    /// A new record of the case `Stage` (1 to 40), owned by the caller. Any
    /// other number gives a record with only `number` set. Nothing is
    /// cached: each call builds a fresh record.
    static StageData GetStageInfo(int32_t Stage);
    /// The rules of the case `Stage`, the same as GetStageInfo(Stage).rules
    /// without building the texts. Any other number gives the plain rules
    /// of a one-picture, one-culprit case.
    static CaseRules GetCaseRules(int32_t Stage);

    // Progress keys. Stage and item numbers inside keys have two digits at
    // least: stage 7 is "07", item 2 is "02".
    static constexpr std::string_view STAGE_CLEAR_KEY = "STAGE_CLEAR_KEY_";
    static constexpr std::string_view STAGE_GET_ITEM = "STAGE_GET_ITEM_";
    static constexpr std::string_view ITEM_PART = "_ITEM_";
    static constexpr std::string_view STAGE_YOUGI_WATCH = "STAGE_YOUGI_WATCH";
    static constexpr std::string_view TUTORIAL_PLAY = "TUTORIAL_PLAY";
    static constexpr std::string_view ALL_CLEAR = "ALL_CLEAR";
    static constexpr std::string_view CLEAR_REVIEW = "CLEAR_REVIEW";
    static constexpr std::string_view SOUND_CONFIG = "SOUND_CONFIG";

    /// "07" for 7, "40" for 40, "123" for 123, "-1" for -1.
    static std::string TwoDigits(int32_t n);
    /// "STAGE_CLEAR_KEY_07".
    static std::string ClearKey(int32_t stage);
    /// "STAGE_GET_ITEM_07_ITEM_02".
    static std::string ItemKey(int32_t stage, int32_t item);
    /// "STAGE_YOUGI_WATCH07".
    static std::string YougiWatchKey(int32_t stage);
};
