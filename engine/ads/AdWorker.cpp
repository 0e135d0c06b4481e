#include "engine/ads/AdWorker.h"

namespace engine::ads {

#ifdef ZV_NO_THREADS

AdWorker::AdWorker() = default;
AdWorker::~AdWorker() = default;

void AdWorker::RunAndWait(std::vector<std::function<void()>> batch) {
    for (auto& item : batch) item();
}

std::thread::id AdWorker::ThreadId() const { return std::this_thread::get_id(); }

#else

std::thread::id AdWorker::ThreadId() const { return thread_.get_id(); }

AdWorker::AdWorker() : thread_([this] { Loop(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::RunAndWait(std::vector<std::function<void()>> batch) {
    std::unique_lock lock(mutex_);
    // Run as one item so the batch keeps its order and the wait has one end.
    queue_.push_back([items = std::move(batch)] {
        for (auto& item : items) item();
    });
    const uint64_t ticket = ++handedOver_;
    wake_.notify_all();
    done_.wait(lock, [&] { return finished_ >= ticket; });
}

void AdWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left
        auto work = std::move(queue_.front());
        queue_.erase(queue_.begin());
        lock.unlock();
        work();
        work = {};  // the captures go here too, before the caller hears it ran
        lock.lock();
        ++finished_;
        done_.notify_all();
    }
}

#endif  // ZV_NO_THREADS

}  // namespace engine::ads
