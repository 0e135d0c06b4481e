#pragma once
// A UTF-8 text in the element's rectangle. "\n" breaks the line; with wrap
// on, lines are also broken to fit the width by Japanese line-breaking rules.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; color = Color::Black(); }

    std::string text;
    float fontSize = 28;     // canvas units
    float lineSpacing = 1.3f;  // multiple of the font size
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    bool bold = false;

    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace engine
