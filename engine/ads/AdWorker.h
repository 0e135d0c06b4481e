#pragma once
// The simulated ad network's own thread. A real SDK answers from its
// threads; so does the simulation: every result and event is raised here.
// Built with ZV_NO_THREADS (the browser, which has no threads here), there
// is no thread: each batch runs inline on the caller's thread, in order, so
// the events come at the same point of the frame.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::ads {

class AdWorker {
public:
    AdWorker();
    /// Finishes what it was given, then joins the thread.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    /// Runs `batch` on the worker thread, in order, and returns once all of
    /// it has run. The caller must not hold a lock that the batch takes.
    void RunAndWait(std::vector<std::function<void()>> batch);
    std::thread::id ThreadId() const;

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::function<void()>> queue_;
    uint64_t handedOver_ = 0;  // batches given
    uint64_t finished_ = 0;    // batches run
    bool stopping_ = false;
#ifndef ZV_NO_THREADS
    std::thread thread_;  // last: starts once the fields above exist
#endif
};

}  // namespace engine::ads
