#pragma once
// Lays out the active children of its element in a grid of equal cells,
// row by row from the top-left corner.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GridLayout : public Component {
public:
    Vec2 cellSize{100, 100};  // canvas units
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};        // left and top
    int columns = 0;           // 0: as many as fit the width
    /// Resize the own element to hold every cell (for scroll view content).
    bool fitContent = false;
};

}  // namespace engine
