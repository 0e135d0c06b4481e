#pragma once
// The simulated store's own thread: a real store answers from its threads,
// so the simulation does too. The store hands it one job at a time and waits
// until the job has run, which keeps the answers' frames predictable.
// Built with ZV_NO_THREADS (the browser) the job runs inline instead, at the
// same point of the frame.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::review {

#ifdef ZV_NO_THREADS

class ReviewWorker {
public:
    void RunAndWait(std::function<void()> job) { job(); }
    std::thread::id ThreadId() const { return std::this_thread::get_id(); }
};

#else

class ReviewWorker {
public:
    ReviewWorker() : thread_([this] { Loop(); }) {}
    /// Joins the thread (a job handed over has always run by then).
    ~ReviewWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    ReviewWorker(const ReviewWorker&) = delete;
    ReviewWorker& operator=(const ReviewWorker&) = delete;

    /// Runs `job` on the worker thread and returns once it has run.
    void RunAndWait(std::function<void()> job) {
        std::unique_lock lock(mutex_);
        job_ = std::move(job);
        const uint64_t ticket = ++given_;
        wake_.notify_all();
        done_.wait(lock, [&] { return finished_ >= ticket; });
    }
    std::thread::id ThreadId() const { return thread_.get_id(); }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || finished_ < given_; });
            if (finished_ == given_) return;  // stopping, nothing left
            auto job = std::move(job_);
            job_ = {};
            lock.unlock();
            job();
            job = {};  // its captures go on this thread too, before the caller hears it ran
            lock.lock();
            ++finished_;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::function<void()> job_;
    uint64_t given_ = 0, finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the fields above exist
};

#endif  // ZV_NO_THREADS

}  // namespace engine::review
