#include "engine/backends/web/WebStore.h"

#include <emscripten.h>

#include <utility>

#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One store per page; the flush's answer finds it here.
WebStore* gStore = nullptr;

// clang-format off
EM_JS(void, jsFlushToIndexedDb, (), {
    Module.zvFlushSave(function (ok) { Module._zv_web_store_flushed(ok ? 1 : 0); });  // platform.js
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zv_web_store_flushed(int ok) {
    if (gStore) gStore->FlushEnded(ok != 0);
}

std::unique_ptr<WebStore> WebStore::Open(const std::string& file, const std::vector<std::string>& knownKeys) {
    std::unique_ptr<WebStore> store(new WebStore(SqliteStore::Open(file, knownKeys)));
    gStore = store.get();
    store->Flush();
    return store;
}

WebStore::~WebStore() {
    if (gStore == this) gStore = nullptr;
}

int32_t WebStore::GetInt(std::string_view key) const { return file_->GetInt(key); }

void WebStore::SetInt(std::string_view key, int32_t value) {
    file_->SetInt(key, value);
    Flush();
}

bool WebStore::Durable() const { return inFlight_ == 0 && !failing_; }

bool WebStore::TakeSaveTroubleNotice() {
    const bool fileNotice = file_->TakeSaveTroubleNotice();
    const bool flushNotice = std::exchange(notice_, false);
    return fileNotice || flushNotice;
}

void WebStore::Flush() {
    // One transaction per write, issued now: IndexedDB runs them in order,
    // and each holds the whole folder, so the last one to land is complete.
    ++inFlight_;
    jsFlushToIndexedDb();
}

void WebStore::FlushEnded(bool ok) {
    if (inFlight_ > 0) --inFlight_;
    if (!ok && !failing_) {
        Log::Error("[store] progress could not be saved in the browser's storage");
        notice_ = true;
    }
    failing_ = !ok;
}

}  // namespace engine
