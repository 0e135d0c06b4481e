#pragma once
// Handlers a component adds to several events at once and removes all
// together, when it is told to or when the set itself is destroyed.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    /// Adds `handler` to `event` on behalf of `owner`, as Event::Add does.
    /// The set keeps only the way to remove it: `event` must outlive the set
    /// (the game's panel events are static and live for the whole run).
    template <class... Args, class Handler>
    void Add(Event<Args...>& event, Component& owner, Handler&& handler) {
        const EventToken token = event.Add(owner, std::function<void(Args...)>(std::forward<Handler>(handler)));
        removers_.push_back([&event, token] { event.Remove(token); });
    }

    /// Removes every handler added through this set; adding again is allowed.
    void Clear() {
        for (auto& remove : removers_) remove();
        removers_.clear();
    }

    bool Empty() const { return removers_.empty(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace engine
