#pragma once
// Taps on a case's crime-scene picture. Every tap that lands on the picture
// (on an item's area or beside it) comes here, and one function decides what
// it found: the screen point is mapped through the shown picture's present
// zoom and scroll into picture pixels and looked up in the case's tap areas.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class GamePlayManager;
class PinchScalingManager;
class PictureFeedback;

class PictureTaps : public engine::Component {
public:
    engine::Ref<GamePlayManager> manager;
    engine::Ref<PinchScalingManager> zoom;
    engine::Ref<engine::RectTransform> picture1, picture2;
    engine::Ref<PictureFeedback> feedback;  // answers a tap that finds nothing

    /// The item (0 to 3) drawn under screen point `screen` on the picture
    /// shown now, or -1 for none. Reads the last layout: call it from input
    /// handling or later in a frame.
    int ItemAt(engine::Vec2 screen) const;
    /// A tap at `screen` on the picture: finds the item there, unless the
    /// zoom refuses taps (a pinch just lifted, the picture still drifting)
    /// or the picture is shown alone.
    void Tap(engine::Vec2 screen);
};
