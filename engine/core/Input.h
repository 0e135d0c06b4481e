#pragma once
// Input state, fed by a backend at the start of each frame and read by
// components during it.
//
// Touches follow the usual phases: a finger is Began in the frame it comes
// down, Moved or Stationary while it stays, Ended in the frame it lifts (and
// gone the frame after). The mouse acts as finger 0 (-1 while a real touch
// screen is in use is not needed: SDL reports them apart). The UI reads the
// ordered pointer events of the frame, so a touch that comes down and lifts
// within one frame still clicks.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{};  // screen pixels
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int fingerId;
    Vec2 position;  // screen pixels
};

/// Keys the text input cares about.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

struct TextEvent {
    enum class Kind { Commit, Composition, Key };
    Kind kind;
    std::string text;  // Commit: UTF-8 text typed; Composition: IME text under way (whole)
    EditKey key = EditKey::Enter;
    /// Composition only, in code points of `text`: with length > 0, the
    /// clause being converted; otherwise `start` is the IME's cursor (-1:
    /// at the end).
    int start = -1;
    int length = -1;
};

class Input {
public:
    // ---- read by components ----
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    /// i from 0 to TouchCount() - 1, in the order the fingers came down.
    const Touch& GetTouch(int i) const { return touches_[i]; }
    const std::vector<Touch>& Touches() const { return touches_; }
    /// The raw value of a named axis ("Vertical": +1 up arrow, -1 down); 0 when undriven.
    float GetAxisRaw(std::string_view name) const;
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents_; }
    const std::vector<TextEvent>& TextEvents() const { return textEvents_; }
    /// True in the frame a back event (Escape, Android back) arrived.
    bool BackPressed() const { return backPressed_; }
    /// Whether the window has the keyboard focus (true until told otherwise).
    bool WindowFocused() const { return windowFocused_; }
    /// Where a mouse pointer rests over the window (screen pixels), for hover
    /// looks; false on touch screens and while the pointer is outside.
    bool HoverPosition(Vec2& out) const {
        if (hovering_) out = hover_;
        return hovering_;
    }

    // ---- fed by backends ----
    /// Starts a new frame: drops ended touches, marks the others Stationary,
    /// clears the frame's events.
    void BeginFrame();
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void SetAxis(std::string name, float value) { axes_[std::move(name)] = value; }
    void PressBack() { backPressed_ = true; }
    /// The mouse moved to `position` (with or without a button held).
    void PointerAt(Vec2 position) {
        hover_ = position;
        hovering_ = true;
    }
    /// The mouse left the window.
    void PointerLeft() { hovering_ = false; }
    void AddText(TextEvent e) { textEvents_.push_back(std::move(e)); }
    void SetWindowFocused(bool on) { windowFocused_ = on; }
    /// Lifts every finger (the app lost focus or was paused).
    void ReleaseAll();

private:
    Touch* Find(int fingerId);
    std::vector<Touch> touches_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<TextEvent> textEvents_;
    std::map<std::string, float, std::less<>> axes_;
    bool backPressed_ = false;
    bool windowFocused_ = true;
    Vec2 hover_{};
    bool hovering_ = false;
};

}  // namespace engine
