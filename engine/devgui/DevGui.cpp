#include "engine/devgui/DevGui.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

uint64_t DevGui::Add(Component& owner, DrawFn draw) {
    const uint64_t id = nextId_++;
    entries_.push_back({id, owner.ObjectHandle(), owner.Serial(), std::move(draw)});
    return id;
}

void DevGui::Remove(uint64_t id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void DevGui::DrawAll() {
    Engine* engine = Engine::Current();
    std::erase_if(entries_, [engine](const Entry& e) {
        return !engine || !ResolveComponent(engine, e.owner, e.serial);
    });
    // A draw function may add or remove entries (a click that loads a scene):
    // walk a copy of the ids.
    std::vector<uint64_t> ids;
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (uint64_t id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || !ResolveComponent(engine, it->owner, it->serial)) continue;
        DrawFn draw = it->draw;  // the entry may move while it runs
        draw(*this);
    }
}

size_t DevGui::DrawerCount() const { return entries_.size(); }

}  // namespace engine
