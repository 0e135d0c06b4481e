#pragma once
// The web service on libcurl's multi interface: every post is a transfer of
// one multi handle, advanced without blocking in Tick at the start of each
// frame. While posts are under way it asks the frame loop to wake every
// 20 ms rather than for every frame, so that a server that never answers
// costs no more than a light poll. TLS peers and host names are always
// verified; there is no time limit of our own (only libcurl's built-in one
// on opening a connection); the answer's body is read and thrown away.
#include <memory>
#include <string>

#include "engine/web/WebService.h"

namespace engine {

class CurlWeb final : public WebService {
public:
    CurlWeb();
    /// Transfers still under way are dropped (their connections closed).
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    std::shared_ptr<const WebPost> PostForm(const std::string& url, std::string body) override;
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
