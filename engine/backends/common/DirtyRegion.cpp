/*
 * Compares two draw lists index by index and gathers the screen areas where they differ.
 * ChangedRegions takes each differing command's old and new bounds from CommandBounds, joins them
 * with Union, merges overlaps, then limits first the count and last the total area. Nothing is
 * kept between calls.
 */
#include "engine/backends/common/DirtyRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Rect Union(const Rect& x, const Rect& y) {
    // An empty rectangle adds nothing, so its origin cannot stretch the result; ChangedRegions
    // relies on this when it folds all regions into one.
    if (x.w <= 0 || x.h <= 0) return y;
    if (y.w <= 0 || y.h <= 0) return x;
    float x0 = std::min(x.x, y.x), y0 = std::min(x.y, y.y);
    float x1 = std::max(x.x + x.w, y.x + y.w), y1 = std::max(x.y + x.h, y.y + y.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Rect CommandBounds(const DrawCommand& c) {
    Rect r = c.rect;
    if (c.kind == DrawCommand::Kind::Text) {
        // A line may reach a little past its box (a glyph's overhang, one
        // more line than the box holds).
        const float line = c.fontSize * std::max(c.lineSpacing, 1.f);
        // Font size 20 with line spacing 1.5 pads 30 local units on every side, before the
        // transform.
        r = {r.x - line, r.y - line, r.w + 2 * line, r.h + 2 * line};
    }
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec2 p : corners) {
        Vec2 s = c.toScreen.Apply(p);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    // An x range of 10.4 to 20.2 becomes 9 to 22: rounded outward, then one pixel more each side.
    Rect box{std::floor(x0) - 1, std::floor(y0) - 1, std::ceil(x1) - std::floor(x0) + 2,
             std::ceil(y1) - std::floor(y0) + 2};
    return c.clipped ? box.Intersect(c.clip) : box;
}

std::optional<std::vector<Rect>> ChangedRegions(const DrawList& before, const DrawList& after, float maxShare) {
    if (before.screen.x != after.screen.x || before.screen.y != after.screen.y) return std::nullopt;
    if (before.commands.size() != after.commands.size() || before.clearColor != after.clearColor)
        return std::nullopt;
    const Rect screen{0, 0, after.screen.x, after.screen.y};
    std::vector<Rect> regions;
    for (size_t i = 0; i < after.commands.size(); ++i) {
        const DrawCommand &was = before.commands[i], &is = after.commands[i];
        if (was == is) continue;
        // The old place must be repainted to erase the command, the new one to show it.
        Rect touched = Union(CommandBounds(was), CommandBounds(is)).Intersect(screen);
        if (touched.w <= 0 || touched.h <= 0) continue;
        // Overlapping rectangles become one, so that no pixel is drawn twice.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t k = 0; k < regions.size(); ++k) {
                Rect overlap = regions[k].Intersect(touched);
                if (overlap.w > 0 && overlap.h > 0) {
                    // The grown rectangle may now reach regions already passed over, so the scan
                    // starts again.
                    touched = Union(touched, regions[k]);
                    regions.erase(regions.begin() + static_cast<long>(k));
                    merged = true;
                    break;
                }
            }
        }
        regions.push_back(touched);
    }
    if (regions.size() > kMaxRegions) {
        Rect all;
        for (const Rect& r : regions) all = Union(all, r);
        regions = {all};
    }
    float area = 0;
    for (const Rect& r : regions) area += r.w * r.h;
    // The regions are disjoint by now, so their plain sum is the area to repaint.
    if (area > maxShare * screen.w * screen.h) return std::nullopt;
    return regions;
}

}  // namespace engine
