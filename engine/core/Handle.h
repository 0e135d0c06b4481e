#pragma once
// Safe references to scene objects.
//
// An ObjectId is an index into the engine's object table plus the generation
// of that slot. Destroying an object bumps its slot's generation, so every id
// that still names it reads as empty from then on, even after the slot has
// been reused. Anything that outlives one call (delayed calls, routines,
// event handlers, callbacks from other threads) holds ids, never pointers.
#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    uint32_t index = 0;       // slot in the object table; 0 is never used
    uint32_t generation = 0;  // must match the slot's generation to be valid

    bool IsNull() const { return index == 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(engine::ObjectId id) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(id.generation) << 32) | id.index);
    }
};
