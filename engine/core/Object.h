#pragma once
// Scene objects: a name, a tag, an active flag, a place in the hierarchy, a
// local transform and a list of components. Objects are owned by the engine
// (and through it by their scene); code refers to them by ObjectId or, within
// one call, by pointer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    ObjectId Id() const { return id_; }
    Engine& GetEngine() const { return *engine_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and all its ancestors (kept up to date on every change,
    /// so asking costs nothing).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object and its subtree; components get OnEnable or
    /// OnDisable, and routines of objects that become inactive are stopped.
    void SetActive(bool active);

    /// Marked for destruction at the end of this frame.
    bool IsDestroying() const { return destroying_; }

    Object* Parent() const;
    const std::vector<ObjectId>& Children() const { return children_; }
    /// Moves this object under `parent` (nullptr: a root), as the last child.
    /// The local transform is kept as it is.
    void SetParent(Object* parent);
    /// Index among the parent's children (or among the scene's roots).
    int SiblingIndex() const;
    void SetAsLastSibling();
    /// The descendant at a slash-separated path of names ("Panel/Ok"), or nullptr.
    Object* Find(std::string_view path) const;
    /// The path of names from the root to this object ("Canvas/Panel/Ok").
    std::string Path() const;

    // Local transform. Position is in the parent's space (for UI elements:
    // the offset of the pivot from its anchor point, in canvas units);
    // rotation is Euler angles in degrees (z turns in the screen plane,
    // counter-clockwise as the player sees it); scale multiplies.
    Vec3 localPosition{};
    Vec3 localEulerAngles{};
    Vec3 localScale{1, 1, 1};

    /// Creates a component of type T on this object. Awake and OnEnable run
    /// before this returns, unless a scene load or instantiation is under way
    /// (then they run when it ends). The object owns the component.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    /// The first component of type T (or derived), or nullptr. The answer
    /// is cached per type until the object's components change, so asking
    /// every frame (the UI does) costs a lookup, not a search.
    template <class T>
    T* GetComponent() const {
        const size_t slot = TypeSlot<T>();
        if (slot < kCacheSlots && cache_[slot].version == componentsVersion_) return static_cast<T*>(cache_[slot].found);
        T* found = nullptr;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
        if (slot < kCacheSlots) cache_[slot] = {componentsVersion_, found};
        return found;
    }
    /// Searches this object and then its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const;
    /// Searches this object and then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Destroys one component at the end of the frame.
    void DestroyComponent(Component& c);

private:
    friend class Engine;
    Object(Engine& engine, ObjectId id, std::string name);

    // The per-type cache of GetComponent: one slot per component type asked
    // for (the first kCacheSlots types the program asks about).
    static constexpr size_t kCacheSlots = 24;
    static size_t NextTypeSlot();
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    struct CacheEntry {
        uint64_t version = 0;
        void* found = nullptr;
    };
    mutable CacheEntry cache_[kCacheSlots];
    uint64_t componentsVersion_ = 1;  // bumped when a component comes or goes
    void ComponentsChanged() { ++componentsVersion_; }
    void Attach(std::unique_ptr<Component> c);

    Engine* engine_;
    ObjectId id_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool kept_ = false;       // survives scene loads
    uint64_t sceneSerial_ = 0; // the scene load that made it (0: kept / none)
    uint64_t createdSerial_ = 0;
    ObjectId parent_{};
    std::vector<ObjectId> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine {

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || ActiveInHierarchy())
        if (auto* t = GetComponent<T>()) return t;
    for (ObjectId cid : children_)
        if (Object* child = engine_->Resolve(cid))
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->Parent())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
