#pragma once
// Work posted from other threads, run on the main thread at the start of the
// next frame, before input and before any component's Update, in the order
// it was posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    /// Thread-safe. `work` runs once on the main thread; it must capture
    /// handles (ObjectId, Ref), not pointers to scene objects.
    void Post(std::function<void()> work);
    /// Main thread: runs everything posted so far. Work posted while this
    /// runs waits for the next frame.
    void Drain();
    bool Empty() const;
    /// Called (from the posting thread) after each Post, so that a backend
    /// that sleeps in its event wait wakes at once.
    void SetWakeUp(std::function<void()> wake);

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
    std::function<void()> wake_;
};

}  // namespace engine
