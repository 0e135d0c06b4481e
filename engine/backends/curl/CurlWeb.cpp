#include "engine/backends/curl/CurlWeb.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// curl_global_init is not safe to race with itself: do it once per process.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer's body is not wanted; without this libcurl writes it to stdout.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

struct CurlWeb::Impl {
    struct Transfer {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;                  // libcurl reads it in place until the end
        char error[CURL_ERROR_SIZE] = {};  // libcurl's own words for a failure
        std::shared_ptr<WebPost> post;
        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            if (headers) curl_slist_free_all(headers);
        }
    };
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

CurlWeb::CurlWeb() : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    for (auto& t : impl_->transfers) curl_multi_remove_handle(impl_->multi, t->easy);
    impl_->transfers.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<const WebPost> CurlWeb::PostForm(const std::string& url, std::string body) {
    auto post = std::make_shared<WebPost>();
    auto t = std::make_unique<Impl::Transfer>();
    t->post = post;
    t->body = std::move(body);
    t->easy = curl_easy_init();
    if (!t->easy || !impl_->multi) {
        Finish(*post, 0, "could not start a web request");
        return post;
    }
    // The one header of our own is the content type. libcurl would add
    // "Accept: */*" and, for larger bodies, "Expect: 100-continue" by itself;
    // an empty value takes them out.
    for (const char* h : {"Content-Type: application/x-www-form-urlencoded", "Accept:", "Expect:"})
        t->headers = curl_slist_append(t->headers, h);
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Verification is libcurl's default; said here so that nobody wonders.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
        Finish(*post, 0, "could not start a web request");
        return post;
    }
    impl_->transfers.push_back(std::move(t));
    return post;
}

void CurlWeb::Tick(Engine& engine, float) {
    Perform();
    constexpr int64_t kPollNs = 20'000'000;
    if (!impl_->transfers.empty()) engine.RequestWakeAt(engine.TimeNs() + kPollNs);
}

size_t CurlWeb::Pending() const { return impl_->transfers.size(); }

void CurlWeb::WaitForActivity(int timeoutMs) {
    if (impl_->transfers.empty()) return;
    curl_multi_poll(impl_->multi, nullptr, 0, timeoutMs, nullptr);
}

void CurlWeb::Perform() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Impl::Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        std::string error;
        long status = 0;
        if (msg->data.result != CURLE_OK)
            error = t->error[0] ? t->error : curl_easy_strerror(msg->data.result);
        else
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        Finish(*t->post, static_cast<int>(status), error);
        curl_multi_remove_handle(impl_->multi, t->easy);
        std::erase_if(impl_->transfers, [t](const auto& owned) { return owned.get() == t; });
    }
}

}  // namespace engine
