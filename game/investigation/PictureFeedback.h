#pragma once
// What the crime-scene picture answers a tap with, and what it keeps showing
// about the evidence: a light "nothing here" where a tap found nothing, a
// brass mark on every item already found, and the count of found items
// beside the evidence bar ("2/4"). The marks are children of the picture,
// so they follow its zoom and scroll. How they look is the scene's: it
// hands over each found mark and the builder of the "nothing here" answer.
#include <functional>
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
    /// Builds the "nothing here" answer under `picture` and returns it: a
    /// rectangle anchored at the picture's top-left corner, pivot at its
    /// centre, drawn only, with a CanvasGroup. Set by the scene's layout; the
    /// answer is placed, faded and destroyed here.
    std::function<engine::Object*(engine::Object* picture)> makeMiss;

    /// Takes `mark` (under an item's tap area, owned by the scene) as the
    /// mark of `item`: shown while the item is found, hidden otherwise.
    void AddFoundMark(engine::Object* mark, int item);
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
