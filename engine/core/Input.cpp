/*
 * Turns finger calls into two records of a frame: touches with a phase, and an ordered list of
 * pointer events. BeginFrame has to come before the frame's finger calls, because it clears the
 * events and phases they set.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

float Input::GetAxisRaw(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.f : it->second;
}

void Input::BeginFrame() {
    // Must precede the loop, which would otherwise turn lifted fingers Stationary and keep them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    pointerEvents_.clear();
    textEvents_.clear();
    backPressed_ = false;
}

// Ended touches are skipped, so a finger that lifts and returns within a frame gets a second
// entry.
Touch* Input::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

void Input::FingerDown(int fingerId, Vec2 position) {
    if (Touch* t = Find(fingerId)) {  // a lost "up": treat as a new touch
        t->phase = TouchPhase::Ended;
        pointerEvents_.push_back({PointerEvent::Kind::Up, fingerId, t->position});
    }
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
    pointerEvents_.push_back({PointerEvent::Kind::Down, fingerId, position});
}

void Input::FingerMove(int fingerId, Vec2 position) {
    Touch* t = Find(fingerId);
    if (!t) return;
    // Moves add up: x going 10, 14, 20 in one frame gives 4 + 6 = 10.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // A touch that moves in its first frame still reads as new.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    pointerEvents_.push_back({PointerEvent::Kind::Move, fingerId, position});
}

void Input::FingerUp(int fingerId, Vec2 position) {
    Touch* t = Find(fingerId);
    if (!t) return;
    t->position = position;
    t->phase = TouchPhase::Ended;
    pointerEvents_.push_back({PointerEvent::Kind::Up, fingerId, position});
}

void Input::ReleaseAll() {
    for (Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) {
            t.phase = TouchPhase::Ended;
            pointerEvents_.push_back({PointerEvent::Kind::Up, t.fingerId, t.position});
        }
}

}  // namespace engine
