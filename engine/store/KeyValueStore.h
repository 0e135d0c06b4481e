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
    /// Writes value under key. When the call returns the value is durable:
    /// it survives a kill of the process.
    virtual void SetInt(std::string_view key, int32_t value) = 0;

    /// True once when the store has stopped keeping what is written (a write
    /// failed, or the store runs in memory only this run), then false until
    /// saving has recovered and fails anew. The game tells the player then
    /// that progress cannot be saved just now. A store that cannot fail
    /// keeps this default.
    virtual bool TakeSaveTroubleNotice() { return false; }
};

}  // namespace engine
