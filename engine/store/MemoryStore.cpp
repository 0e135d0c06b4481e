/*
 * Serves reads and writes from one map, so GetInt and AllValues see a SetInt at once.
 */
#include "engine/store/MemoryStore.h"

#include <utility>

namespace engine {

MemoryStore::MemoryStore(Values values) : values_(std::move(values)) {}

int32_t MemoryStore::GetInt(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = value;
    } else {
        // Only a new key is copied into a std::string; overwriting needs no copy.
        values_.emplace(std::string(key), value);
    }
}

// Reading clears the flag, so a repeat call returns false until MarkStandIn runs again.
bool MemoryStore::TakeSaveTroubleNotice() { return std::exchange(noticeDue_, false); }

const MemoryStore::Values& MemoryStore::AllValues() const { return values_; }

}  // namespace engine
