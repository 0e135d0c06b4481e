#pragma once
// A persistent store of 32-bit integers under text keys.
#include <cstdint>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    /// Returns the value under key, or 0 when the key is absent.
    virtual int32_t GetInt(std::string_view key) const = 0;
    /// Writes value under key. GetInt reads it back at once. It is durable
    /// (survives a kill of the process, or a closed browser tab) when
    /// Durable() is next true: at once in a store that saves before SetInt
    /// returns, a few milliseconds later in one that saves asynchronously
    /// (the browser's).
    virtual void SetInt(std::string_view key, int32_t value) = 0;

    /// True when everything written so far is durable. A store that saves
    /// before SetInt returns keeps this default.
    virtual bool Durable() const { return true; }

    /// True once when the store has stopped keeping what is written (a write
    /// failed, or the store runs in memory only this run), then false until
    /// saving has recovered and fails anew. The game tells the player then
    /// that progress cannot be saved just now. A store that cannot fail
    /// keeps this default.
    virtual bool TakeSaveTroubleNotice() { return false; }
};

}  // namespace engine
