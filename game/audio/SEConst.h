#pragma once
// The names of the game's sound effects and music tracks.
#include <string_view>

class SEConst {
public:
    static constexpr std::string_view tap = "tap0";        // every button
    static constexpr std::string_view select = "tap";
    static constexpr std::string_view success = "success";  // case solved
    static constexpr std::string_view failed = "failed";    // wrong verdict
    static constexpr std::string_view tousen = "tousen";
    static constexpr std::string_view BGM_Main_title = "bgm_main";  // investigation
    static constexpr std::string_view BGM_Top = "bgm_top";          // title and stage select
};
