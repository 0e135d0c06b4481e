/*
 * Passes work from any thread to the one that calls Drain, in posting order.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(work));
        wake = wake_;
    }
    // Called outside the lock, so the wake-up may itself use the queue.
    if (wake) wake();
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Work posted while the batch runs lands in items_ and waits for the next Drain.
        batch.swap(items_);
    }
    for (auto& work : batch) work();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

void MainThreadQueue::SetWakeUp(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

}  // namespace engine
