#pragma once
// The web service on libcurl's multi interface: every post is a transfer of
// one multi handle, advanced without blocking in Tick at the start of each
// frame. While posts are under way it asks the frame loop to wake every
// 20 ms rather than for every frame, so that a server that never answers
// costs no more than a light poll. TLS peers and host names are always
// verified; only http and https are spoken, also after a redirect (which is
// not followed). Every post is bounded (WebLimits): a server that never
// answers, answers a byte at a time or sends an endless answer ends it as a
// failure rather than keeping it, and the game, busy for good.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/web/WebService.h"

namespace engine {

/// How long a post may take and how much of its answer is read.
struct WebLimits {
    long connectMs = 10'000;  ///< to open the connection (and finish TLS)
    long totalMs = 30'000;    ///< for the whole post, answer included
    /// A post slower than this many bytes a second for lowSpeedSeconds in a
    /// row is given up: a server that drips its answer.
    long lowSpeedBytesPerSecond = 16;
    long lowSpeedSeconds = 10;
    /// The answer's body is not wanted: after this many bytes of it the post
    /// ends, and the status already received decides.
    size_t maxBodyBytes = 64 * 1024;
};

class CurlWeb final : public WebService {
public:
    explicit CurlWeb(WebLimits limits = {});
    /// Transfers still under way are dropped (their connections closed).
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    std::shared_ptr<const WebPost> PostForm(const std::string& url, std::string body) override;
    void Cancel(const std::shared_ptr<const WebPost>& post) override;
    void Tick(Engine& engine, float realDt) override;

    /// Number of posts under way.
    size_t Pending() const;
    /// Blocks until one of the transfers has something to do or
    /// `timeoutMs` passes (tests and tools that wait without spinning).
    void WaitForActivity(int timeoutMs);

private:
    /// Advances every transfer and finishes those that ended.
    void Perform();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
