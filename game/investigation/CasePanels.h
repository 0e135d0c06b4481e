#pragma once
// The case's eight panels, in the order of the controller's panel table.
// Panel i is made from the template "Prefabs/UIParts/" + kCasePanels[i] and
// placed under the scene's node kCasePanels[i] + "Base": the controller, the
// scene's layout, the self-player and the tests all read this one list.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

enum class CasePanel : std::size_t {
    First,         // the case outline
    Item,          // an item's card
    Suiri,         // the three-choice question
    Suiri02,       // naming the culprit
    Yougisha,      // the suspects
    Hint,          // the hints
    Clear,         // case closed
    GameOver,      // a wrong verdict
};

inline constexpr std::array<std::string_view, 8> kCasePanels{
    "FirstView", "ItemView", "SuiriView", "SuiriView02", "YougishaView", "HintView", "ClearView", "GameOverView"};

/// The name of `panel`'s template and of its object.
inline std::string CasePanelName(CasePanel panel) { return std::string(kCasePanels[static_cast<std::size_t>(panel)]); }
