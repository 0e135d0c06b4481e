#pragma once
// A web service for the stress runs: the contact form's posts are answered
// after a number of frames, as a server far away would, with a success, a
// server error, or (while the device is offline) a transport error. The
// answer frames and outcomes come from a seeded source, so runs replay.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/web/WebService.h"

namespace stress {

class StressWeb final : public engine::WebService {
public:
    /// Frames before an answer, and the chance that the server fails.
    int minFrames = 1, maxFrames = 240;
    double serverErrorChance = 0.2;
    uint64_t seed = 1;

    std::shared_ptr<const engine::WebPost> PostForm(const std::string& url, std::string body) override {
        auto post = std::make_shared<engine::WebPost>();
        uint64_t r = Next();
        int frames = minFrames + static_cast<int>(r % static_cast<uint64_t>(maxFrames - minFrames + 1));
        pending_.push_back({post, frames, (Next() % 1000) < serverErrorChance * 1000});
        ++posted_;
        (void)url;
        (void)body;
        return post;
    }
    void Tick(engine::Engine& engine, float) override {
        const bool online = engine.GetPlatform().InternetReachable();
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (--it->frames > 0) {
                ++it;
                continue;
            }
            if (!online) Finish(*it->post, 0, "Could not resolve host");
            else Finish(*it->post, it->serverError ? 500 : 200, "");
            it = pending_.erase(it);
        }
    }
    bool NeedsFrames() const override { return !pending_.empty(); }
    size_t Pending() const { return pending_.size(); }
    int64_t Posted() const { return posted_; }

private:
    struct Post {
        std::shared_ptr<engine::WebPost> post;
        int frames;
        bool serverError;
    };
    uint64_t Next() {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return seed >> 33;
    }
    std::deque<Post> pending_;
    int64_t posted_ = 0;
};

}  // namespace stress
