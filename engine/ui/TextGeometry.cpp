/*
 * Breaks a text into lines once, in the constructor, then answers questions about places in it by
 * measuring parts of those lines. Breaking and measuring work in screen pixels; the widths are
 * scaled back to local units. A byte index leads to its line, then to an x; a point goes the other
 * way.
 */
#include "engine/ui/TextGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Utf8.h"

namespace engine {

TextGeometry::TextGeometry(std::string text, const Text& style, Rect rect, float scaleX, float scaleY,
                           text::MeasureFunction measure)
    : text_(std::move(text)),
      rect_(rect),
      hAlign_(style.hAlign),
      toLocal_(scaleY > 0 ? 1.f / scaleY : 0.f),
      lineHeight_(style.fontSize * style.lineSpacing),
      fontSize_(style.fontSize),
      measure_(std::move(measure)) {
    // Exactly the breaks the drawer makes: the same width in pixels.
    const float width = style.wrap ? rect.w * scaleX : std::numeric_limits<float>::infinity();
    // At zero scale there are no lines, and the queries take their paths for an empty text.
    if (scaleY > 0) lines_ = text::BreakLinesWithRanges(text_, width, measure_);
    const float total = lineHeight_ * static_cast<float>(lines_.size());
    top_ = rect.y;
    // Text taller than the rectangle starts above it: height 100 with 130 of lines moves the top
    // by -15.
    if (style.vAlign == VAlign::Middle) top_ += (rect.h - total) / 2;
    if (style.vAlign == VAlign::Bottom) top_ += rect.h - total;
}

float TextGeometry::Width(size_t begin, size_t end) const {
    if (end <= begin) return 0;
    return measure_(std::string_view(text_).substr(begin, end - begin)) * toLocal_;
}

size_t TextGeometry::LineOf(size_t index) const {
    // The last line starting at or before the index: a place at a wrap
    // opens the next line, one before a line break stays on its own.
    size_t line = 0;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].begin <= index) line = i;
    return line;
}

float TextGeometry::LineLeft(size_t line) const {
    if (hAlign_ == HAlign::Left) return rect_.x;
    const float w = line < lines_.size() ? Width(lines_[line].begin, lines_[line].end) : 0;
    return hAlign_ == HAlign::Center ? rect_.x + (rect_.w - w) / 2 : rect_.x + rect_.w - w;
}

TextGeometry::Place TextGeometry::PlaceOf(size_t index) const {
    if (lines_.empty()) return {LineLeft(0), Top(0)};  // an empty text
    const size_t line = LineOf(index);
    const text::BrokenLine& l = lines_[line];
    const size_t upTo = std::min(std::max(index, l.begin), l.end);  // spaces dropped at a wrap count as its end
    return {LineLeft(line) + Width(l.begin, upTo), Top(line)};
}

size_t TextGeometry::IndexAt(Vec2 local) const {
    if (lines_.empty()) return 0;
    const float row = lineHeight_ > 0 ? std::floor((local.y - top_) / lineHeight_) : 0;
    // Points above the text take the first line, points below it the last. The sign is tested
    // before the cast, as a negative float has no valid size_t value.
    const size_t line = row < 0 ? 0 : std::min(static_cast<size_t>(row), lines_.size() - 1);
    const text::BrokenLine& l = lines_[line];
    const float left = LineLeft(line);
    size_t best = l.begin;
    float bestDistance = std::abs(local.x - left);
    for (size_t i = l.begin; i < l.end;) {
        ++i;
        while (i < l.end && text::IsContinuationByte(text_[i])) ++i;
        // Measures from the line's start, as PlaceOf does, so a tap and the caret agree on each
        // boundary. On a tie the earlier one stays.
        const float d = std::abs(local.x - (left + Width(l.begin, i)));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<TextGeometry::Span> TextGeometry::Spans(size_t begin, size_t end) const {
    std::vector<Span> out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const text::BrokenLine& l = lines_[i];
        const size_t from = std::max(begin, l.begin), to = std::min(end, l.end);
        // With lines [0, 5) and [6, 10), the range [3, 8) gives pieces 3 to 5 and 6 to 8; lines it
        // misses give none.
        if (from >= to) continue;
        const float left = LineLeft(i);
        out.push_back({left + Width(l.begin, from), left + Width(l.begin, to), Top(i)});
    }
    return out;
}

}  // namespace engine
