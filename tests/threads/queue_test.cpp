// Work that crosses threads: posted from other threads, run on the main one.
// These also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/core/Object.h"

using namespace engine;

namespace {

// Counts its own Update calls, so that a posted job can tell from the count whether it ran before
// or after the updates of a frame.
class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update(float) override { ++updates; }
};

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    Harness h;
    auto& counter = h.engine.CreateObject("x")->AddComponent<Counter>();
    h.RunFrames(1);
    // The first frame leaves the count at 1. A job run ahead of the second frame's Update reads 1,
    // one run after it would read 2, and -1 would mean that it never ran.
    int seenUpdates = -1;
    std::thread worker([&] { h.engine.Queue().Post([&] { seenUpdates = counter.updates; }); });
    // Joined before the frame starts, so the job is certainly queued by then.
    worker.join();
    h.RunFrames(1);
    EXPECT_EQ(seenUpdates, 1) << "before this frame's Update";
}

TEST(MainThreadQueue, PostsFromManyThreadsAllRunOnTheMainThreadInTheirOrder) {
    Harness h;
    const auto mainId = std::this_thread::get_id();
    // One list per posting thread: order is checked within each thread, while the interleaving
    // between threads is left open. The jobs fill the lists without a lock, which relies on them
    // all running on the main thread.
    std::vector<std::vector<int>> seen(4);
    std::atomic<int> offMain{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                h.engine.Queue().Post([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    seen[t].push_back(i);
                });
        });
    // These frames may run while the workers are still posting, so posting and draining can
    // overlap. The frame after the joins runs whatever is left.
    for (int f = 0; f < 5; ++f) h.RunFrames(1);
    for (auto& w : workers) w.join();
    h.RunFrames(1);
    EXPECT_EQ(offMain, 0);
    for (auto& list : seen) {
        ASSERT_EQ(list.size(), 200u);
        for (int i = 0; i < 200; ++i) EXPECT_EQ(list[i], i);
    }
}

}  // namespace
