#pragma once
// The pieces of interface the game puts up by itself, outside any scene's
// content. The game owns their names and what each must hold; the content
// registers how they look (content/ui/SystemTemplates.cpp) and the game asks
// for them with Engine::Instantiate, so it never needs the content's
// builders or palette. A template's builder makes a root canvas of its own
// (the parent it is given is ignored) and wires no behaviour: the game adds
// that to the nodes it finds.
namespace templates {

/// The save-trouble card: a canvas above every scene holding "Card" (hidden,
/// taps pass through it) with its text in "Card/Message".
inline constexpr const char* kSaveNotice = "Templates/SaveNotice";
/// Development runs: a canvas with the buttons "Interstitial" and "Rewarded".
inline constexpr const char* kDevAdButtons = "Templates/DevAdButtons";

}  // namespace templates
