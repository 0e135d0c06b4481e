#pragma once
// Where the characters of a text element lie as the backend draws them: the
// same line breaker at the same screen size in pixels, with widths from the
// platform's own font measure. Used to place a caret and the marks under an
// IME composition, and to turn a tap into a place in the text.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/LineBreak.h"
#include "engine/ui/Text.h"

namespace engine {

class TextGeometry {
public:
    /// Lays out `text` in the style of `style` (size, spacing, alignment,
    /// wrap) inside `rect` (the element's local rectangle). `scaleX` and
    /// `scaleY` are screen pixels per local unit; `measure` gives screen
    /// pixels at the font size the backend would use. Everything returned
    /// is in local units. Keeps a copy of the text; `measure` must outlive it.
    TextGeometry(std::string text, const Text& style, Rect rect, float scaleX, float scaleY,
                 text::MeasureFunction measure);

    /// The place before byte `index` of the text: x of the character
    /// boundary and the top of its line. At a wrap the place belongs to the
    /// start of the next line.
    struct Place {
        float x = 0;
        float top = 0;
    };
    Place PlaceOf(size_t index) const;
    /// The character boundary (byte index) nearest to a local point.
    size_t IndexAt(Vec2 local) const;
    /// One piece per line of the bytes [begin, end): from x0 to x1 on the
    /// line whose top is `top`.
    struct Span {
        float x0 = 0, x1 = 0, top = 0;
    };
    std::vector<Span> Spans(size_t begin, size_t end) const;
    /// Height of one line (font size times line spacing).
    float LineHeight() const { return lineHeight_; }
    /// Height of all the lines.
    float Height() const { return lineHeight_ * static_cast<float>(lines_.size()); }
    float FontSize() const { return fontSize_; }

private:
    size_t LineOf(size_t index) const;
    float LineLeft(size_t line) const;
    float Width(size_t begin, size_t end) const;  // local units
    float Top(size_t line) const { return top_ + lineHeight_ * static_cast<float>(line); }

    std::string text_;
    std::vector<text::BrokenLine> lines_;
    Rect rect_;
    HAlign hAlign_;
    float toLocal_;  // local units per screen pixel
    float lineHeight_;
    float fontSize_;
    float top_;
    text::MeasureFunction measure_;
};

}  // namespace engine
