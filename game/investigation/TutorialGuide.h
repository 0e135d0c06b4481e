#pragma once
// Case 1's guide: the hand on the picture points at the first item until it
// is found, and once, as the tutorial opens, the picture zooms in and out to
// show that it can. On the first play, once the outline is closed, the tip
// teaches by doing, one gesture at a time: drag the picture, pinch it (or
// Ctrl + wheel), tap an item. A step done early is skipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GamePlayManager;
class PinchScalingManager;

namespace engine {
class Text;
}

class TutorialGuide : public engine::Component {
public:
    engine::ObjectRef itemFinger;
    engine::ObjectRef tutorial;  // the tip layer shown as case 1 opens
    engine::Ref<engine::Text> tip;
    engine::Ref<PinchScalingManager> zoom;
    engine::Ref<GamePlayManager> manager;
    float demoZoom = 1.5f;       // how far the demonstration zooms in
    float demoStep = 0.4f;       // s for each of: zoom in, hold, zoom out
    float dragToLearn = 120;     // canvas units the picture must be dragged
    float zoomToLearn = 1.15f;   // the zoom a pinch must reach
    float praiseSeconds = 2.5f;  // the last word stays this long

    static constexpr const char* kDragStep = "絵をドラッグして、\n現場のすみずみまで見てみよう。";
    static constexpr const char* kPinchStep = "2本の指で広げると拡大できる。\n（パソコンでは Ctrl + ホイール）";
    static constexpr const char* kTapStep = "気になる所をタップして、\n証拠品を4つ見つけよう。";
    static constexpr const char* kDone = "その調子！\n残りの証拠品も探そう。";

protected:
    void Start() override;
    void Update(float dt) override;

private:
    // Watches the gestures and shows the first one not yet done, while the
    // outline and every panel are closed.
    void Coach(float dt);
    // Zooms about the view's centre: up, held, back down to 1, by handing
    // the zoom a new tutorial value every frame.
    engine::Routine Demo();

    bool coaching_ = false, wasDragging_ = false, pinched_ = false, demoRunning_ = false;
    float dragged_ = 0, lastX_ = 0, lastY_ = 0, praise_ = 0;
    int stage_ = 0;
    bool demoDone_ = false;
};
