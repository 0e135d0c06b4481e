#pragma once
// The parts of "GamePlayScene" and what they hand one another: each
// sub-builder lays out one part, wires it to the controller (the
// GamePlayManager's fields) and leaves in PlayWiring what a later part
// needs. BuildGamePlayScene (GamePlayScene.cpp) calls them in drawing order.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "scenes/GamePlayNodes.h"

class GamePlayManager;
class PictureFeedback;
class PinchScalingManager;

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace scenes {

// The interface keeps to two bands, so nothing floats over the picture:
inline constexpr float kTopBarHeight = 212;  // case label, title, menu; picture switch, hide button
inline constexpr float kBarHeight = 204;     // evidence slots, suspects and deduction buttons
// Below the evidence bar, the banner's area is kept free (ui::AdClearance).

struct PlayWiring {
    engine::Engine& e;
    GamePlayManager& gm;                    // the controller, on its own root
    engine::Ref<GamePlayManager> manager;   // the same, for actions that outlive this call
    engine::Object* canvasGame = nullptr;   // the picture's canvas
    engine::Object* canvasUI = nullptr;     // the interface's canvas

    // Left by the picture:
    engine::Object* marks = nullptr;        // fixed-size marks over picture 1, in its 720 x 1280 units
    engine::Vec2 pictureSize{};             // a picture's size in those units
    engine::Ref<PinchScalingManager> zoom{};
    engine::Ref<PictureFeedback> feedback{};

    /// A button action calling `method` on the controller, as long as it lives.
    std::function<void()> Call(void (GamePlayManager::*method)()) const;
};

/// The last segment of a node path: the name a builder gives the node.
inline std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// The picture: its view between the bands (scroll, zoom, taps, feedback),
/// both pictures of the case and the tap areas of all forty cases.
void BuildPicture(PlayWiring& w);
/// The top bar: case label and title, menu, picture alone and the picture
/// switches; and, on the picture's canvas, the way back from the picture alone.
void BuildTopBar(PlayWiring& w);
/// The evidence bar: four slots, the count, and the suspects and deduction buttons.
void BuildEvidenceBar(PlayWiring& w);
/// The in-scene menu.
void BuildMenu(PlayWiring& w);
/// Case 1's tutorial: the tip, the hand on the first item, the guide and
/// the dialog that opens the case.
void BuildTutorial(PlayWiring& w);
/// The parents of the eight panels, the shared dialog and the toast.
void BuildPanels(PlayWiring& w);
/// The verdict's effect canvas and the two covers above everything.
void BuildCovers(PlayWiring& w);

}  // namespace scenes
