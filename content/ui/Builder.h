#pragma once
// Helpers that scene and template content uses to lay out UI elements.
// Each returns the new object; positions and sizes are canvas units on the
// 720 × 1280 reference canvas (y down).
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Object;
class RectTransform;
}

namespace ui {

using engine::Color;
using engine::Object;
using engine::Vec2;

/// A screen canvas scaled from 720 × 1280, matching height when the screen
/// is relatively wide (the game's canvas rule), width otherwise.
Object* MakeCanvas(engine::Engine& e, const std::string& name, int sortOrder = 0);
/// A plain element with a rectangle and nothing to draw.
Object* MakeNode(Object* parent, const std::string& name);
/// A filled rectangle (an Image without a picture).
Object* MakePanel(Object* parent, const std::string& name, Color color, float cornerRadius = 0);
/// A filled rectangle that is drawn only: taps go on to what lies beneath.
Object* MakeDecor(Object* parent, const std::string& name, Color color, float cornerRadius = 0);
/// A picture by asset path (drawn empty if the asset is missing).
Object* MakePicture(Object* parent, const std::string& name, const std::string& assetPath);
/// A text element.
Object* MakeLabel(Object* parent, const std::string& name, const std::string& text, float size, Color color,
                  engine::HAlign h = engine::HAlign::Left, engine::VAlign v = engine::VAlign::Top);
/// Gives a button the game's pressed and hover looks.
engine::Button& StyleButton(engine::Button& b);
/// A rounded button with a centred label; `onClick` runs on a tap.
Object* MakeButton(Object* parent, const std::string& name, const std::string& label, Color face, Color text,
                   std::function<void()> onClick, float textSize = 30);
/// A full-screen fade cover (CoverView) that starts opaque.
Object* MakeCover(Object* parent, const std::string& name, Color color);
/// A modal card under `root`: a veil over the screen that catches taps
/// ("Veil") and a paper card ("Card", `size`, centred `y` below the middle)
/// with a bold heading ("Heading"), underlined with a brass rule ("Rule")
/// when `rule` is set. Returns the card.
Object* MakeModalCard(Object* root, const std::string& heading, Vec2 size, float y = -40, bool rule = false);
/// The scene's toast (Toast, tag "Toast"): a line in a dark pill above the
/// bottom ads, hidden until something is said.
Object* MakeToast(Object* canvas);
/// The shared yes/no dialog (CheckDialog, tag "CheckDialog"), hidden.
Object* MakeCheckDialog(Object* canvas);

/// The element's rectangle component (adds one if missing).
engine::RectTransform& Rect(Object* o);

}  // namespace ui
