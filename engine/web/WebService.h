#pragma once
// The engine's web module: asynchronous form posts, driven from the frame
// loop. A backend plugs in the real transport (engine/backends/curl) as an
// engine service; game code asks for it with
// `engine.GetService<engine::WebService>()` and never sees the transport.
//
//     auto post = web->PostForm(base + "/contact/send.php", body);
//     while (!post->Finished()) co_await engine::WaitSeconds{0.05f};
//     if (post->Succeeded()) ...
//
// (A timed wait lets the frame loop sleep between looks; the service asks
// for its own wake-ups while a post is under way.)
//
// Ownership: the service keeps every post until it has ended, so a post
// goes on (and reaches the server) even when whoever started it has gone.
// Whoever holds the returned handle only watches it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Service.h"

namespace engine {

/// What became of one post, as its starter sees it.
class WebPost {
public:
    /// True once the request has ended, one way or the other.
    bool Finished() const { return finished_; }
    /// Finished with a 2xx answer. Redirects are not followed and count as
    /// failures: the message did not reach whoever should read it. The
    /// answer's body is never looked at.
    bool Succeeded() const { return finished_ && error_.empty(); }
    /// The HTTP status of the answer; 0 while pending or when none came.
    int Status() const { return status_; }
    /// Why it failed (the transport's own words, or "HTTP status N");
    /// empty while pending or after a success.
    const std::string& Error() const { return error_; }
    /// 1 for the first post of its service to end, 2 for the next, and so
    /// on; 0 while pending. Tells which of two answers came last.
    uint64_t FinishOrder() const { return finishOrder_; }

private:
    friend class WebService;
    bool finished_ = false;
    int status_ = 0;
    uint64_t finishOrder_ = 0;
    std::string error_;
};

class WebService : public Service {
public:
    /// Starts a POST of `body` to `url` with the content type
    /// "application/x-www-form-urlencoded" and no other header of our own,
    /// and certificates verified. The transport bounds how long a post may
    /// take and how much of an answer it reads. `body` must already be
    /// URL-encoded. The returned handle is shared with the service, which
    /// drops its share when the post ends.
    virtual std::shared_ptr<const WebPost> PostForm(const std::string& url, std::string body) = 0;

    /// Ends `post` now if it is still under way, for a starter that no longer
    /// waits for it (its form closed): its connection is closed and it
    /// finishes as failed with the error "cancelled". A post that has ended
    /// is left as it was. A transport that cannot stop a post lets it run to
    /// its end (this default).
    virtual void Cancel(const std::shared_ptr<const WebPost>& post) { (void)post; }

protected:
    /// For implementations: records the end of `post`. A transport failure
    /// passes its text in `transportError`; otherwise `status` decides
    /// (only 200 to 299 is a success).
    void Finish(WebPost& post, int status, const std::string& transportError);

private:
    uint64_t finished_ = 0;  // posts ended so far
};

}  // namespace engine
