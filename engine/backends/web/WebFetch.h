#pragma once
// The web service on the browser's own requests (emscripten's fetch). The
// browser does the work between frames and answers through callbacks on the
// main thread. Differences from the desktop transport, all the browser's:
// the server must allow the page's origin (CORS), or the post fails as a
// network error; a redirect is followed by the browser before we see it.
// Every post is bounded by a total time limit.
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebService.h"

struct emscripten_fetch_t;

namespace engine {

class WebFetch final : public WebService {
public:
    /// `totalMs` bounds each post, answer included.
    explicit WebFetch(unsigned long totalMs = 30'000) : totalMs_(totalMs) {}
    /// Posts still under way are aborted.
    ~WebFetch() override;
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    std::shared_ptr<const WebPost> PostForm(const std::string& url, std::string body) override;
    void Cancel(const std::shared_ptr<const WebPost>& post) override;

private:
    struct Request {
        std::shared_ptr<WebPost> post;
        std::string body;
        emscripten_fetch_t* fetch = nullptr;
    };
    static void Answered(emscripten_fetch_t* fetch);
    void End(emscripten_fetch_t* fetch);

    unsigned long totalMs_;
    std::vector<std::unique_ptr<Request>> requests_;
};

}  // namespace engine
