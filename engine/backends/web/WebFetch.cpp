/*
 * Sends form posts through the browser's fetch and settles each one once, by an answer, a cancel
 * or a failed start. The list of requests owns what is under way, and whoever takes an entry out
 * closes its fetch and finishes its post, which the caller shares.
 */
#include "engine/backends/web/WebFetch.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace engine {

WebFetch::~WebFetch() {
    for (auto& r : requests_) emscripten_fetch_close(r->fetch);  // aborts it; no callback follows
}

std::shared_ptr<const WebPost> WebFetch::PostForm(const std::string& url, std::string body) {
    auto request = std::make_unique<Request>();
    request->post = std::make_shared<WebPost>();
    request->body = std::move(body);
    std::shared_ptr<const WebPost> post = request->post;

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    static const char* const kHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    attr.requestHeaders = kHeaders;
    // The fetch reads these bytes in place, so the body lives in the heap-held Request, which
    // stays put when the list grows.
    attr.requestData = request->body.data();
    attr.requestDataSize = request->body.size();
    attr.timeoutMSecs = totalMs_;
    attr.userData = this;
    // A 404 arrives through onerror, yet End treats it like a 200: status kept, error text empty.
    attr.onsuccess = Answered;
    attr.onerror = Answered;
    request->fetch = emscripten_fetch(&attr, url.c_str());
    if (!request->fetch) {
        Finish(*request->post, 0, "could not start a web request");
        return post;
    }
    requests_.push_back(std::move(request));
    return post;
}

void WebFetch::Answered(emscripten_fetch_t* fetch) { static_cast<WebFetch*>(fetch->userData)->End(fetch); }

void WebFetch::End(emscripten_fetch_t* fetch) {
    auto it = std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r->fetch == fetch; });
    if (it == requests_.end()) return;
    std::unique_ptr<Request> request = std::move(*it);
    requests_.erase(it);
    // No status at all: the browser got no answer it may show us (offline,
    // a refused connection, a timeout, or a server that does not allow this
    // page's origin).
    const int status = fetch->status;
    // Closing frees the fetch, so the status is read before this.
    emscripten_fetch_close(fetch);
    Finish(*request->post, status, status == 0 ? "no answer from the server (network, timeout or origin refused)" : "");
}

void WebFetch::Cancel(const std::shared_ptr<const WebPost>& post) {
    auto it = std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r->post == post; });
    if (it == requests_.end()) return;
    std::unique_ptr<Request> request = std::move(*it);
    // Out of the list before the close: should closing call back, End finds no entry and returns.
    requests_.erase(it);
    emscripten_fetch_close(request->fetch);
    Finish(*request->post, 0, "cancelled");
}

}  // namespace engine
