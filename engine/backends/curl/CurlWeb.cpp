#include "engine/backends/curl/CurlWeb.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// One post under way.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;                  // libcurl reads it in place until the end
    char error[CURL_ERROR_SIZE] = {};  // libcurl's own words for a failure
    size_t bodyLeft = 0;               // bytes of the answer's body still read
    bool bodyCut = false;              // the answer's body reached the cap
    std::shared_ptr<WebPost> post;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// curl_global_init is not safe to race with itself: do it once per process.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer's body is not wanted; without this libcurl writes it to stdout.
// Past the cap the transfer ends (libcurl sees a write error, which Perform
// tells apart by bodyCut).
size_t CountBody(char*, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (bytes > t->bodyLeft) {
        t->bodyCut = true;
        return 0;
    }
    t->bodyLeft -= bytes;
    return bytes;
}

// Sets every option of one post; the name of the first that libcurl refused,
// or null. A refused option (an older libcurl, a build without a feature)
// must not pass unseen: without it the post could speak another protocol or
// wait for ever.
const char* SetUp(CURL* e, const std::string& url, Transfer& t, const WebLimits& limits) {
#define ZV_SET(option, value) \
    if (curl_easy_setopt(e, option, value) != CURLE_OK) return #option
    ZV_SET(CURLOPT_URL, url.c_str());
    ZV_SET(CURLOPT_PROTOCOLS_STR, "http,https");
    ZV_SET(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    ZV_SET(CURLOPT_FOLLOWLOCATION, 0L);
    ZV_SET(CURLOPT_POST, 1L);
    ZV_SET(CURLOPT_POSTFIELDS, t.body.data());
    ZV_SET(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
    ZV_SET(CURLOPT_HTTPHEADER, t.headers);
    ZV_SET(CURLOPT_WRITEFUNCTION, CountBody);
    ZV_SET(CURLOPT_WRITEDATA, &t);
    ZV_SET(CURLOPT_ERRORBUFFER, t.error);
    ZV_SET(CURLOPT_NOSIGNAL, 1L);
    ZV_SET(CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
    ZV_SET(CURLOPT_TIMEOUT_MS, limits.totalMs);
    ZV_SET(CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    ZV_SET(CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    // Verification is libcurl's default; said here so that nobody wonders.
    ZV_SET(CURLOPT_SSL_VERIFYPEER, 1L);
    ZV_SET(CURLOPT_SSL_VERIFYHOST, 2L);
    ZV_SET(CURLOPT_PRIVATE, &t);
#undef ZV_SET
    return nullptr;
}

}  // namespace

struct CurlWeb::Impl {
    WebLimits limits;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    // Ends the transfer and forgets it; its post must be finished by the caller.
    void Drop(Transfer* t) {
        curl_multi_remove_handle(multi, t->easy);
        std::erase_if(transfers, [t](const auto& owned) { return owned.get() == t; });
    }
};

CurlWeb::CurlWeb(WebLimits limits) : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->limits = limits;
    impl_->multi = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    for (auto& t : impl_->transfers) curl_multi_remove_handle(impl_->multi, t->easy);
    impl_->transfers.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<const WebPost> CurlWeb::PostForm(const std::string& url, std::string body) {
    auto post = std::make_shared<WebPost>();
    auto t = std::make_unique<Transfer>();
    t->post = post;
    t->body = std::move(body);
    t->bodyLeft = impl_->limits.maxBodyBytes;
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
    if (const char* refused = SetUp(t->easy, url, *t, impl_->limits)) {
        Finish(*post, 0, std::string("could not set up a web request: libcurl refused ") + refused);
        return post;
    }
    if (curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        Finish(*post, 0, "could not start a web request");
        return post;
    }
    impl_->transfers.push_back(std::move(t));
    return post;
}

void CurlWeb::Cancel(const std::shared_ptr<const WebPost>& post) {
    for (auto& t : impl_->transfers) {
        if (t->post != post) continue;
        std::shared_ptr<WebPost> mine = t->post;
        impl_->Drop(t.get());
        Finish(*mine, 0, "cancelled");
        return;
    }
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
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        std::string error;
        long status = 0;
        // A body cut at the cap came after the status line: the status decides.
        const bool answered = msg->data.result == CURLE_OK ||
                              (msg->data.result == CURLE_WRITE_ERROR && t->bodyCut);
        if (answered)
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        else
            error = t->error[0] ? t->error : curl_easy_strerror(msg->data.result);
        std::shared_ptr<WebPost> post = t->post;
        impl_->Drop(t);
        Finish(*post, static_cast<int>(status), error);
    }
}

}  // namespace engine
