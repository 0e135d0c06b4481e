#pragma once
// Something the UI draws. raycastTarget: the element catches touches (and
// hides what lies beneath it from them).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace engine
