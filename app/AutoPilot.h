#pragma once
// The game playing itself, for tests of the real binary (`--autoplay SEED`):
// from the title it plays case after case as a player would, tapping
// through SDL's own event queue, and says on standard output what it
// reached, one flushed line each:
//   autoplay: started            its first frame
//   autoplay: stage NN           a case opened
//   autoplay: case-closed NN     the case-closed panel is up and its clear is written
//   autoplay: answers wrongly, then retries / then buys the answer
//   autoplay: stuck WHAT         it waited in vain (it then starts over from the scene it is in)
// It takes the next case not yet cleared; once all forty are, cases at
// random. Now and then it answers wrongly and retries, or buys the answer
// with the rewarded video.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

class AutoPilot : public engine::Service {
public:
    /// Plays `engine` (which owns this service) with choices drawn from `seed`.
    AutoPilot(engine::Engine& engine, uint64_t seed);
    ~AutoPilot() override;

    void Tick(engine::Engine& engine, float realDt) override;
    /// Always: the pilot looks at the screen in every frame.
    bool NeedsFrames() const override { return true; }

    // ---- the script's building blocks (a coroutine resumed once per frame) ----
    /// A step of the script that may take frames; yields a result.
    struct Task {
        struct promise_type {
            bool value = false;
            std::coroutine_handle<> continuation;
            Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
            std::suspend_always initial_suspend() noexcept { return {}; }
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            Final final_suspend() noexcept { return {}; }
            void return_value(bool v) { value = v; }
            void unhandled_exception() { std::terminate(); }
        };
        explicit Task(std::coroutine_handle<promise_type> h) : handle(h) {}
        Task(Task&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
        Task(const Task&) = delete;
        ~Task() {
            if (handle) handle.destroy();
        }
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
            handle.promise().continuation = caller;
            return handle;
        }
        bool await_resume() const noexcept { return handle.promise().value; }
        std::coroutine_handle<promise_type> handle;
    };

private:
    /// co_await Frames{this, n}: resumes n frames later.
    struct Frames {
        AutoPilot* pilot;
        int count;
        bool await_ready() const noexcept { return count <= 0; }
        void await_suspend(std::coroutine_handle<> h) noexcept {
            pilot->waitFrames_ = count;
            pilot->resume_ = h;
        }
        void await_resume() const noexcept {}
    };
    Frames Frame(int n = 1) { return Frames{this, n}; }

    // ---- looking at the screen ----
    engine::Object* Find(const std::string& path) const;
    bool Shown(const std::string& path) const;
    bool SceneIs(const std::string& name) const;
    int Stage() const;
    bool Cleared(int stage) const;

    // ---- acting ----
    void Say(const std::string& line);
    /// Pushes a left click (down and up) at the element's centre, in window points.
    bool Click(engine::Object& o);
    Task Main();
    /// Reports where the script waited in vain; false, for `co_return Stuck(...)`.
    bool Stuck(const std::string& what);
    Task WaitFor(std::function<bool()> done, double seconds, std::string what);
    Task Settle(double seconds);
    Task CloseAds();
    Task Tap(std::string path);
    Task ScrollAndTap(std::string viewPath, std::string path);
    Task SceneUp(std::string scene);
    Task FromTitle();
    Task FromStageSelect();
    Task PlayCase();
    Task Investigate(int stage);
    Task Answer(int candidate, std::vector<int> culprits);
    Task ReadToFinalPage();
    Task WatchVideo();
    void WatchForClear();

    engine::Engine& engine_;
    std::mt19937_64 rng_;        // the pilot's choices (reduced by modulo: the same on every library)
    Task main_;
    std::coroutine_handle<> resume_;  // the script's frame waiting for its next frame
    int waitFrames_ = 0;
    bool started_ = false;
    double stepSeconds_ = 0;     // the frames' steps summed, also while the game clock is paused (ads count in these)
    int closedStage_ = 0;        // the stage whose case-closed line was printed, while its panel is up
};
