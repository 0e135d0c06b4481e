#pragma once
// Routines: functions that run over several frames (C++20 coroutines).
//
//     engine::Routine Blink(MyComponent* self) {
//         for (int i = 0; i < 3; ++i) {
//             self->Toggle();
//             co_await engine::WaitSeconds{0.5f};
//         }
//     }
//     StartRoutine(Blink(this));
//
// A routine is started by Component::StartRoutine and runs at once up to its
// first co_await. It belongs to the component's object: it is stopped (its
// frame destroyed without running further) when that object is deactivated
// or destroyed, so the `this` a routine captures is always alive while it
// runs. Waits are checked once per frame, after every component's Update:
//   - NextFrame{}: resumes in the next frame.
//   - WaitSeconds{s}: resumes in the first frame at which at least s seconds
//     of game time have passed (never in the frame that started the wait).
//   - WaitUntil{pred}: resumes in the first later frame where pred() is true.
#include "engine/core/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class Engine;

/// Identifies a running routine; 0 is none.
using RoutineId = uint64_t;

struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Until };
    Kind kind = Kind::None;
    int64_t wakeAtNs = 0;     // Seconds: game time at which the wait is over
    uint64_t afterFrame = 0;  // resume only in a frame later than this one
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        Engine* engine = nullptr;
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine over to the engine's scheduler.
    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    std::coroutine_handle<promise_type> handle_;
};

/// Game time now and the current frame number, for the awaitables below.
int64_t RoutineNowNs(Engine& engine);
uint64_t RoutineFrame(Engine& engine);

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        auto& p = h.promise();
        p.wait = {RoutineWait::Kind::Frame, 0, RoutineFrame(*p.engine), {}};
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        auto& p = h.promise();
        p.wait = {RoutineWait::Kind::Seconds,
                  RoutineNowNs(*p.engine) + static_cast<int64_t>(double(seconds) * 1e9 + 0.5),
                  RoutineFrame(*p.engine), {}};
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    // The predicate is moved into the routine's state, leaving this
    // temporary empty: g++ 12 can destroy the temporary of a `co_await` in a
    // brace-less `if` twice, which is harmless only for an empty function.
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        auto& p = h.promise();
        p.wait = {RoutineWait::Kind::Until, 0, RoutineFrame(*p.engine), std::move(predicate)};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
