#pragma once
// The delayed call used for every pause between steps of the game.
#include <functional>

namespace engine {
class Object;
}

class CoroutineUtils {
public:
    /// Calls `act` once, on the main thread from the frame loop, after
    /// `seconds` (to the nearest millisecond). Not tied to any object: it
    /// fires even after the scene that asked for it is gone. Cannot be
    /// cancelled.
    static void CallWaitForSeconds(float seconds, std::function<void()> act);
    /// The same, cancelled if `owner` is destroyed before it fires.
    static void CallWaitForSeconds(engine::Object* owner, float seconds, std::function<void()> act);
};
