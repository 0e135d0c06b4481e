#pragma once
// What the crime-scene picture answers a tap with, and what it keeps showing
// about the evidence: a light "nothing here" where a tap found nothing, a
// brass mark on every item already found, and the count of found items
// beside the evidence bar ("2/4"). The marks are children of the picture,
// so they follow its zoom and scroll.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GamePlayManager;
class PinchScalingManager;

namespace engine {
class Object;
class Text;
}  // namespace engine

class PictureFeedback : public engine::Component {
public:
    engine::Ref<GamePlayManager> manager;
    engine::Ref<PinchScalingManager> zoom;
    std::vector<engine::ObjectRef> pictures;  // picture 1, picture 2
    engine::Ref<engine::Text> count;          // "2/4" beside the evidence bar
    float missSeconds = 0.9f;                 // how long the "nothing here" answer stays

    /// Adds the hidden found-mark of `item` to its tap area (under the picture).
    void AddFoundMark(engine::Object* area, int item);
    /// A tap at `screen` (pixels) that reached the picture but no item: shows
    /// the "nothing here" answer there, on the picture under the point. Taps
    /// the zoom refuses (a pinch just lifted) get no answer either.
    void Miss(engine::Vec2 screen);

protected:
    void Update(float) override;

private:
    engine::Routine FadeMiss(engine::ObjectRef mark);
    struct Mark {
        engine::ObjectRef object;
        int item;
    };
    std::vector<Mark> marks_;
    engine::ObjectRef miss_;
};
