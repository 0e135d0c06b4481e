#pragma once
// A thread-safe multicast event of the advertising SDK. The app adds its
// handlers on the main thread; the SDK raises them on whatever thread it
// likes (the simulated network uses its worker thread), so a handler must
// hand its work to the main thread itself (Engine::Queue().Post).
#include <functional>
#include <mutex>
#include <vector>

namespace engine::ads {

template <class... Args>
class SdkEvent {
public:
    /// Adds `handler`; it stays until Clear (an ad's handlers go with the ad).
    void Add(std::function<void(Args...)> handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    /// Calls every handler, in the order added, on the calling thread. The
    /// handlers run outside the lock, so they may add others.
    void Raise(Args... args) const {
        std::vector<std::function<void(Args...)>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (auto& h : snapshot) h(args...);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace engine::ads
