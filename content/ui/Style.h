#pragma once
// The game's look, shared by every screen: a noir palette of night blues
// and old paper, one crimson accent for actions and a brass gold for marks.
#include "engine/core/Math.h"

namespace style {

using engine::Color;

inline constexpr Color Night = Color::Hex(0x121822);      // backgrounds
inline constexpr Color Ink = Color::Hex(0x0b0f16);        // covers, deepest shadow
inline constexpr Color Slate = Color::Hex(0x243043);      // panels on night
inline constexpr Color SlateLight = Color::Hex(0x32425a); // raised panels
inline constexpr Color Paper = Color::Hex(0xefe6d2);      // text cards
inline constexpr Color PaperDim = Color::Hex(0xd9ccb0);
inline constexpr Color InkText = Color::Hex(0x1d1a16);    // text on paper
inline constexpr Color LightText = Color::Hex(0xece5d6);  // text on night
inline constexpr Color MutedText = Color::Hex(0x9aa4b4);
inline constexpr Color Crimson = Color::Hex(0x9b2f2f);    // primary action
inline constexpr Color Brass = Color::Hex(0xc9a24a);      // marks, headings on night
inline constexpr Color Veil = {0, 0, 0, 0.6f};            // behind dialogs

// Feedback. A held button darkens towards the night's warm shadow (white
// cards turn old paper); a mouse over it lifts it a little towards the light.
inline constexpr Color PressedTint = {0.76f, 0.72f, 0.68f, 1};
inline constexpr float HoverLighten = 0.12f;
// "Chosen": the picked answer turns to night blue with light text, a picked
// suspect gets a brass frame; red stays for actions and failure.
inline constexpr Color ChosenFill = Slate;
inline constexpr Color ChosenFrame = Brass;

// Type sizes, canvas units on the 720 × 1280 reference canvas.
inline constexpr float TitleSize = 44;
inline constexpr float HeadingSize = 34;
inline constexpr float BodySize = 28;
inline constexpr float SmallSize = 22;

// Touch targets are at least 88 canvas units (44 points on a phone).
inline constexpr float MinTouch = 88;

}  // namespace style
