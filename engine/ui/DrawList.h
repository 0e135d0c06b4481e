#pragma once
// What the UI wants drawn this frame, in order (back to front). Backends
// turn it into pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

struct DrawCommand {
    enum class Kind { Rect, Image, Text };
    Kind kind = Kind::Rect;
    ObjectId source;
    Affine toScreen;   // local (origin at the pivot) to screen pixels
    Rect rect;         // in local units
    Color color;       // alpha already multiplied by the groups above
    bool clipped = false;
    Rect clip;         // screen pixels, when clipped
    // Image
    Sprite sprite;
    bool preserveAspect = false;
    float cornerRadius = 0;
    // Text
    std::string text;
    float fontSize = 0;  // local units
    float lineSpacing = 1.3f;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    bool bold = false;

    /// Field by field, so that a field added above is compared too (what
    /// decides whether a frame is presented, and which pixels are redrawn).
    friend bool operator==(const DrawCommand& x, const DrawCommand& y) = default;
};

struct DrawList {
    Vec2 screen;
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
    /// Frames with nothing new to show may skip presenting.
    bool changed = true;
    /// The scene load this frame belongs to (Engine::SceneSerial). When it
    /// changes, what the previous scene held can go before the new one's
    /// pictures are decoded.
    uint64_t scene = 0;
    /// The engine's clock at this frame (Engine::TimeNs): how long a picture
    /// off screen is kept is game time, not a count of frames.
    int64_t timeNs = 0;
};

}  // namespace engine
