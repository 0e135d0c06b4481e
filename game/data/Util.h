#pragma once
// Shared constants and small helpers of the game.
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

class Util {
public:
    static constexpr int MAX_STAGE = 40;

    static constexpr std::string_view SCENE_SPLASH = "SplashScene";
    static constexpr std::string_view SCENE_LOADING = "LoadingScene";
    static constexpr std::string_view SCENE_TITLE = "TitleScene";
    static constexpr std::string_view SCENE_STAGE_SELECT = "StageSelectScene";
    static constexpr std::string_view SCENE_GAME = "GamePlayScene";

    // Play event identifiers.
    static constexpr int PLAY_START = 1;
    static constexpr int PLAY_HINT = 2;
    static constexpr int PLAY_CLEAR = 3;

    /// Whether `stage`'s case file gives it two pictures and four suspects
    /// (stages 10, 20, 30 and 40); Const::GetCaseRules(stage).Extended().
    static bool IsExtendedStage(int stage);

    /// True when height / width (single precision, then compared in double
    /// precision) is at most 1.77: a relatively wide screen, whose canvases
    /// then match the screen height.
    static bool isVertically(float width, float height);
    /// The picture at asset path `itemName`; empty for an empty path or a
    /// missing asset.
    static engine::Sprite getItemSprite(std::string_view itemName);
    /// Whether the device reports any internet reachability.
    static bool CheckNetworkState();
    /// The canvas match for the current screen: 1 (height) when
    /// isVertically, else 0 (width).
    static float CanvasMatchForScreen();
    /// The same for a screen of `screen` pixels.
    static float CanvasMatchFor(engine::Vec2 screen);
};
