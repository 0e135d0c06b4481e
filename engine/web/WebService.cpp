/*
 * Turns the end of a transport's request into the result its holder sees, and numbers posts in the
 * order they end.
 */
#include "engine/web/WebService.h"

namespace engine {

void WebService::Finish(WebPost& post, int status, const std::string& transportError) {
    post.finished_ = true;
    post.finishOrder_ = ++finished_;
    post.status_ = status;
    if (!transportError.empty())
        post.error_ = transportError;
    else if (status < 200 || status > 299)
        post.error_ = "HTTP status " + std::to_string(status);
    else
        post.error_.clear();
}

}  // namespace engine
