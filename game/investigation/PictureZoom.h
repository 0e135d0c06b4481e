#pragma once
// The zoom's companion on the crime-scene picture: pinching works only while
// no panel, menu or dialog is open, the case opens on the top of the
// picture, the view grows while the picture is shown alone, and the picture
// keeps covering its view as the zoom or the view changes (the scroll view
// clamps its content only when it moves it itself).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GamePlayManager;
class PinchScalingManager;

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

class PictureZoom : public engine::Component {
public:
    engine::Ref<PinchScalingManager> zoom;
    engine::Ref<GamePlayManager> manager;
    /// Lays the picture's view (this component's object) out for the
    /// interface shown (false) or hidden for the picture alone (true); the
    /// scene's layout sets it.
    std::function<void(engine::Object* view, bool alone)> fitView;

    /// Puts the content back inside the view, by the scroll view's rule:
    /// content larger than the view may pan until an edge meets the view's
    /// edge, smaller content stays centred. Called after every zoom step.
    void KeepInView();

protected:
    void Update(float) override;

private:
    // The view's size as its rectangle now asks, before the next layout
    // shows it (it changes with the picture shown alone).
    static engine::Vec2 ViewSize(const engine::RectTransform& view);
    bool placed_ = false;
    bool alone_ = false;  // the view fills the room of the hidden interface
};
