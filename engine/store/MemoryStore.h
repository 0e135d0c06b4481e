#pragma once
// A key-value store that lives in memory only: for tests of the modules that
// use a store, and as the last resort when no store file can be opened.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    /// Values by key; std::less<> lets a string_view look a key up without a copy.
    using Values = std::map<std::string, int32_t, std::less<>>;

    /// Starts with the given values (none by default). Nothing is ever written
    /// to disk: the values are gone when the store is destroyed.
    explicit MemoryStore(Values values = {});

    /// Returns the value under key, or 0 when the key is absent.
    int32_t GetInt(std::string_view key) const override;
    /// Writes value under key (kept until the store is destroyed).
    void SetInt(std::string_view key, int32_t value) override;

    /// For a store standing in for a file that cannot be used: the next
    /// TakeSaveTroubleNotice returns true (once).
    void MarkStandIn() { noticeDue_ = true; }
    bool TakeSaveTroubleNotice() override;

    /// Every value held, by key: the starting ones and those written since.
    /// The reference stays valid as long as the store; SetInt changes what it shows.
    const Values& AllValues() const;

private:
    Values values_;
    bool noticeDue_ = false;
};

}  // namespace engine
