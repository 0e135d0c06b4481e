#pragma once
// A picture, stretched over the element's rectangle and tinted by color.
// Without a sprite it draws a plain rectangle of its colour.
#include "engine/core/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Sprite sprite;
    /// Keep the picture's proportions inside the rectangle (letterboxed).
    bool preserveAspect = false;
    /// Corner radius in canvas units for plain (sprite-less) rectangles.
    float cornerRadius = 0;
};

}  // namespace engine
