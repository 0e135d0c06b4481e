#pragma once
// The route a player takes through the game, step by step, for the
// self-playing runs: the desktop app's --autoplay (AutoPilot, tapping
// through SDL's event queue) and the headless autoplay of the tests and
// the bench (tapping through the headless platform). Each step is a
// coroutine (Task) resumed once per frame by Tick; it taps what a player
// would tap, through a Tapper, and waits on what the screen shows.
//
// A step that waits in vain reports it (Stuck) and yields false; the
// caller decides what then.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace caseplayer {

/// How the player touches the screen.
class Tapper {
public:
    virtual ~Tapper() = default;
    /// A press and release at `screen` (pixels), which the game sees in the
    /// next frame. False when the touch could not be made.
    virtual bool TapAt(engine::Vec2 screen) = 0;
};

class CasePlayer {
public:
    /// A step that may take frames; co_await it for its result.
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
        bool Done() const { return !handle || handle.done(); }
        bool Result() const { return handle && handle.promise().value; }
        std::coroutine_handle<promise_type> handle;
    };

    /// co_await Frames: resumes that many frames later.
    struct Frames {
        CasePlayer* player;
        int count;
        bool await_ready() const noexcept { return count <= 0; }
        void await_suspend(std::coroutine_handle<> h) noexcept {
            player->waitFrames_ = count;
            player->resume_ = h;
        }
        void await_resume() const noexcept {}
    };

    /// Plays `engine` (which outlives the player), touching it through
    /// `tapper` (which outlives it too). `onStuck` hears each report.
    CasePlayer(engine::Engine& engine, Tapper& tapper, std::function<void(const std::string&)> onStuck = {});

    /// Runs `script` until its first wait.
    void Start(Task& script);
    /// Once per frame, after the frame ran: resumes the waiting step when
    /// its wait is over. `realDt` is the frame's step in seconds, which
    /// goes on while the game clock is paused (an ad counts in it).
    void Tick(float realDt);
    /// Whether the step waits for frames without having just tapped: a
    /// driver with a simulated clock may jump over idle frames then.
    bool MayJump() const { return !tapped_; }

    // ---- looking at the screen ----
    engine::Object* Find(const std::string& path) const;
    bool Shown(const std::string& path) const;
    bool SceneIs(const std::string& name) const;
    int Stage() const;
    bool Cleared(int stage) const;
    /// The last report of a step that waited in vain.
    const std::string& Error() const { return error_; }
    /// Reports where a step waited in vain; false, for `co_return Stuck(...)`.
    bool Stuck(const std::string& what);

    // ---- the steps ----
    Frames Frame(int n = 1) { return Frames{this, n}; }
    Task WaitFor(std::function<bool()> done, double seconds, std::string what);
    Task Settle(double seconds);
    /// Closes an interstitial or app-open ad once its close button shows
    /// (a rewarded video is left to the one who asked for it).
    Task CloseAds();
    Task Tap(std::string path);
    /// Scrolls the view until the element is inside it and reachable, then taps.
    Task ScrollAndTap(std::string viewPath, std::string path);
    /// Waits for the scene, then for its cover to fade out.
    Task SceneUp(std::string scene);

    /// From the title: the all-clear panels closed, the start button tapped.
    Task StartFromTitle();
    /// From the stage select: the case's button.
    Task OpenCase(int stage);
    /// The case's scene up to the investigation: the tutorial (case 1, the
    /// first time) and the outline closed.
    Task BeginCase();
    /// Every item not yet found, then the suspects' statements.
    Task Investigate(int stage);
    /// The question's candidate, the culprits in order, the accusation.
    Task Answer(int candidate, std::vector<int> culprits);
    /// The case record's right answer and culprits.
    int RightCandidate() const;
    std::vector<int> Culprits() const;
    /// After a wrong verdict: retry (the case opens again) or buy the answer
    /// with the rewarded video (on to the explanation).
    Task Retry();
    Task BuyTheAnswer();
    /// From the verdict to the case-closed final page.
    Task ReadToFinalPage();
    /// From the final page: the stage select, or (case 40) on to the title.
    Task ToStageSelect();
    Task ToTitle();
    /// Whether the final page offers the way on to the title (case 40).
    bool OnToTitleShown() const;
    /// The title's epilogue, read to its end.
    Task ReadEpilogue();

private:
    Task WatchVideo();

    engine::Engine& engine_;
    Tapper& tapper_;
    std::function<void(const std::string&)> onStuck_;
    std::coroutine_handle<> resume_;  // the step waiting for its next frame
    int waitFrames_ = 0;
    bool tapped_ = false;             // a touch is on its way to the game
    double stepSeconds_ = 0;          // the frames' steps summed, also while the game clock is paused
    std::string error_;
};

}  // namespace caseplayer
