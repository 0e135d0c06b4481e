#pragma once
// The credits page of the settings panel: who made the drawing material and
// the line-break model the game is built on, and under which licences, in
// Japanese as the rest of the game. Opened by the settings panel's
// "クレジット" button; it closes with its own button or with the panel.
namespace engine {
class Object;
}

/// Builds the page, hidden, under `settingView` (the settings panel's root)
/// and returns its root ("Credits"); the settings panel owns it. The page
/// hides itself whenever the settings panel is hidden, so the panel always
/// reopens on its own card.
engine::Object* BuildCreditsPanel(engine::Object* settingView);
