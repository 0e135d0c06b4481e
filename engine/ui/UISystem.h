#pragma once
// Lays out every canvas, turns it into a draw list, and routes touches to
// the element under them: the topmost element (latest in draw order) whose
// graphic catches taps receives the touch, and the nearest control at or
// above it (button, pointer handler, text input, scroll view) acts on it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Engine;
class Object;

class UISystem {
public:
    explicit UISystem(Engine& engine) : engine_(engine) {}

    /// Recomputes every element's rectangle for the current screen.
    void Layout();
    /// The draw list of the last layout.
    DrawList BuildDrawList() const;
    /// Routes this frame's pointer and text events (called by the frame loop).
    void DeliverInput();
    /// True while something moves by itself (a scroll view gliding).
    bool NeedsFrames() const;

    /// The element that would receive a touch at `screen`, or nullptr.
    Object* HitTest(Vec2 screen) const;
    /// The object at a path of names from a root ("TitleCanvas/Start").
    Object* FindPath(std::string_view path) const;
    /// Shown: active in the hierarchy, laid out under a canvas and not fully
    /// transparent.
    bool IsShown(const Object* object) const;
    /// Opacity after every group above it (0 when not shown).
    float EffectiveAlpha(const Object* object) const;
    /// A control a touch can reach now, and the screen point that reaches it.
    struct TapTarget {
        ObjectId id;
        Vec2 point;  // screen pixels
    };
    /// Every shown, interactable control (button, pointer handler, text
    /// input) whose visible part takes a touch at its centre, in draw order:
    /// what a player could tap on this screen. Valid until the next layout.
    std::vector<TapTarget> TapTargets() const;
    /// Texts of every shown text element, in draw order.
    std::vector<std::string> ShownTexts() const;

    /// Called by an input as it takes the keyboard focus: the input that
    /// had it loses it, and text events go to `field` from now on.
    void InputFocused(ObjectId field);

    /// Screen distance (pixels) a touch must travel to become a drag.
    float dragThreshold = 12;

private:
    /// How a pressed or hovered button changes the colours drawn inside it.
    struct Look {
        Color tint{1, 1, 1, 1};  // multiplies
        float lighten = 0;       // then moves towards white
    };
    struct Element {
        ObjectId id;
        float alpha;
        bool blocks;
        bool interactable;
        bool clipped;
        Rect clip;
        Look look;
    };
    struct Press {
        ObjectId target;   // the control that was pressed (button, handler, input)
        ObjectId scroller; // the scroll view a drag would move
        Vec2 start, last;
        bool dragging = false;
    };
    void Visit(Object& o, Rect parentRect, const Affine& parentToScreen, float alpha, bool blocks,
               bool interactable, bool clipped, Rect clip, Look look);
    /// Marks the button under a resting mouse pointer as hovered.
    void UpdateHover();
    const Element* Find(const Object* object) const;
    /// The control that a press on `hit` acts on: the nearest one at or above it.
    ObjectId ControlFor(Object* hit) const;
    void Down(int finger, Vec2 p);
    void Move(int finger, Vec2 p);
    void Up(int finger, Vec2 p);

    Engine& engine_;
    std::vector<Element> elements_;
    std::map<uint32_t, size_t> index_;  // object slot -> elements_ position
    std::map<int, Press> presses_;
    ObjectId focused_;
    ObjectId hovered_;
    bool hoverTested_ = false;  // whether the last hit test for hover had a pointer
    Vec2 hoverPoint_{};         // where it was then
};

}  // namespace engine
