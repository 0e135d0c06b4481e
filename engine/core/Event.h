#pragma once
// A multicast event: handlers run in the order they were added. A handler
// is added on behalf of a component and is skipped (and dropped) once that
// component is gone, so an event never calls into a destroyed object even if
// its owner forgot to remove it. Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// Identifies one added handler; 0 is none.
using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    /// Adds `handler` for `owner`; returns the token that removes it.
    EventToken Add(Component& owner, std::function<void(Args...)> handler) {
        EventToken token = ++next_;
        entries_.push_back({token, Ref<Component>(&owner), std::move(handler)});
        return token;
    }
    /// Removes the handler added with `token` (unknown tokens do nothing).
    void Remove(EventToken token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    /// Runs every handler added so far, in order. Handlers added or removed
    /// while it runs take effect from the next raise.
    void Raise(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            bool stillAdded = std::any_of(entries_.begin(), entries_.end(),
                                          [&](const Entry& x) { return x.token == e.token; });
            if (stillAdded && e.owner) e.handler(args...);
        }
    }
    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        EventToken token;
        Ref<Component> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Entry> entries_;
    EventToken next_ = 0;
};

}  // namespace engine
