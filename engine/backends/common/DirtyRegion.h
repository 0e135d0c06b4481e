#pragma once
// What changed on screen between two frames, for drawers that keep last
// frame's pixels (SDL's software renderer on a window surface): a small
// animation then costs the pixels it touches, not a whole screen.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {

/// The screen pixels a command may touch: its quad's bounding box (texts
/// with room for lines that spill out of their box), inside its clip, one
/// pixel wider all round for filtering.
Rect CommandBounds(const DrawCommand& c);

/// Screen rectangles that together hold every difference between `before`
/// and `after` (apart from each other, at most kMaxRegions of them), or
/// nothing when the whole screen must be drawn again: the screen size, the
/// clear colour or the number of commands changed, or the changes cover
/// more than `maxShare` of the screen. An empty list means nothing changed.
std::optional<std::vector<Rect>> ChangedRegions(const DrawList& before, const DrawList& after,
                                                float maxShare = 0.5f);

inline constexpr size_t kMaxRegions = 8;

}  // namespace engine
