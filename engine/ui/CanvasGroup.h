#pragma once
// Opacity and touch rules for an element and everything under it.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;            // 0 transparent … 1 opaque, multiplies down the tree
    bool blocksRaycasts = true; // false: nothing in the group catches touches
    bool interactable = true;   // false: buttons in the group do not click
};

}  // namespace engine
