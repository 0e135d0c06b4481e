#pragma once
// Two-finger zoom of a scrollable picture.
//
// The picture is a scroll view whose content is a grid layout. Zooming
// scales three things together: the grid's cell size (so the scroll view
// can pan over the whole enlarged picture), the content's position and a
// wrapper object's local scale (for fixed-size things drawn over the
// picture). While two fingers are down the zoom is the zoom at the pinch's
// start times the ratio of the fingers' distance to their starting
// distance, kept within RangeScale, and the picture point under the
// fingers' midpoint stays under it (so the midpoint also pans). A pinch
// begins only once two held fingers are apart, and ends in the frame one of
// its two fingers lifts, at the zoom its last move left; the zoom then
// glides into RangeLimitedScale over TweenSecond, about the same point. For
// TweenSecond after the last pinch frame taps are refused, so lifting the
// fingers never counts as a tap on the picture (ask isTapOK).
//
// Every frame, in this order: the tutorial zoom (even while switched off),
// then, while switched on, the tap-refusal timer and the touch handling
// (skipped during the tutorial zoom). One glide runs at a time: a new
// pinch, glide or tutorial zoom stops the one under way.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "touch/RangeClass.h"

class PinchScalingManager : public engine::Component {
public:
    // ---- wired by the scene ----
    engine::Ref<engine::ScrollView> scroll;   // pans the picture; its velocity gates taps
    engine::Ref<engine::GridLayout> content;  // the scroll view's content; its cell size is scaled
    engine::ObjectRef wrapper;                // its local scale is set to the zoom
    float scale = 1;                          // the zoom now; the scene's value is the zoom at start (not 0)
    RangeClass RangeScale{1, 3};              // bounds while pinching and in the tutorial zoom
    RangeClass RangeLimitedScale{1, 2};       // bounds the zoom glides back into after a pinch
    float TweenSecond = 0.3f;                 // s: the glide's length, and how long taps stay refused
    float tutoMaxTime = 1.0f;                 // s: how long a tutorial zoom is held

    /// Called right after every application of the zoom (may be empty). The
    /// scene uses it to keep the picture covering its view, since the scroll
    /// view clamps its content only when it moves it itself.
    std::function<void()> onZoomApplied;

    /// Switches pinch handling on or off. Off, only the tutorial zoom and
    /// glides under way change the zoom.
    void SetStatus(bool st) { isPlaying = st; }
    /// The content's local position now (canvas units).
    engine::Vec3 GetScrollCenter() const;
    /// The zoom now.
    float GetScale() const { return scale; }
    /// True when a tap on the picture may act: the scroll view is at rest and
    /// no pinch has ended within the last TweenSecond.
    bool isTapOK() const;
    /// Starts the tutorial zoom: the zoom becomes new_scale (kept within
    /// RangeScale) from the next frame on, about the content's present
    /// position, is held for tutoMaxTime and then glides back. A glide under
    /// way stops.
    void SetTutoZoom(float new_scale);

    bool IsPlaying() const { return isPlaying; }
    bool IsPinch() const { return isPinch; }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    static constexpr float kMinPinchDistance = 4;  // screen pixels between the fingers to begin

    void UpdateScaling();
    void MobileControl();
    /// Asks the engine for a frame `seconds` from now (a timer of Update ends).
    void WakeAfter(float seconds);
    void StartGlideBack();
    void StopGlide();
    engine::Routine TweenLimitedScale(float limited);
    engine::Vec3 ContentPosition() const;
    /// A screen point in the units and origin of the content's position.
    engine::Vec3 ContentSpace(engine::Vec2 screen) const;

    engine::Ref<engine::RectTransform> contentRect;
    engine::Vec2 defauldCellSize{};  // the grid's cell size at zoom 1 (canvas units)
    engine::Vec3 focus{};            // the point zoomed about, in the content's position units
    engine::Vec3 center{};           // the content's position less `focus`, divided by the zoom
    bool isPlaying = false;
    bool isPinch = false;
    bool isTouchOK = true;
    float touchTime = 0;     // s since the last pinch frame, counted while taps are refused
    bool isTuto = false;
    float tutoTime = 0;      // s the tutorial zoom has been held
    float max_distance = 1;  // screen pixels: the finger distance that stands for zoom 1
    int pinchFingers_[2] = {};      // the two fingers driving the pinch
    engine::RoutineId glide_ = 0;   // the glide under way, 0 when none
};
