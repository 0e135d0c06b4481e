/*
 * Keeps both ends of the hierarchy in step: a child holds its parent's id, and the parent's child
 * list, or the engine's root list for a root, holds the child's id. Links are ids resolved through
 * the engine at each use. Changes of active state, parent or components are reported to the engine
 * once the object's own fields are updated.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <atomic>

namespace engine {

Object::Object(Engine& engine, ObjectId id, std::string name) : engine_(&engine), id_(id), name_(std::move(name)) {}

Object::~Object() = default;

// Numbers go on past the cache size: with kCacheSlots at 24, the 25th type gets slot 24, and
// GetComponent searches for it each time.
size_t Object::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->ActiveChanged(*this);
}

Object* Object::Parent() const { return parent_.IsNull() ? nullptr : engine_->Resolve(parent_); }

void Object::SetParent(Object* parent) {
    if (parent == Parent()) {
        SetAsLastSibling();
        return;
    }
    // The walk starts at `parent` itself, so an object can't become its own parent either.
    for (Object* p = parent; p; p = p->Parent())
        if (p == this) return;  // would make a cycle
    // Unlinking comes before parent_ is overwritten, because Parent() must still lead to the old
    // list.
    if (Object* old = Parent())
        std::erase(old->children_, id_);
    else
        std::erase(engine_->rootOrder_, id_);
    if (parent) {
        parent_ = parent->Id();
        parent->children_.push_back(id_);
    } else {
        parent_ = {};
        engine_->rootOrder_.push_back(id_);
    }
    engine_->ActiveChanged(*this);  // the new parent may be hidden, or shown
}

int Object::SiblingIndex() const {
    const auto& list = Parent() ? Parent()->children_ : engine_->rootOrder_;
    auto it = std::find(list.begin(), list.end(), id_);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Object::SetAsLastSibling() {
    auto& list = Parent() ? Parent()->children_ : engine_->rootOrder_;
    std::erase(list, id_);
    list.push_back(id_);
}

Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        // "Panel/Ok" gives head "Panel" and leaves "Ok" for the next round. Among siblings of the
        // same name the first wins, with no return to the others if the rest of the path fails.
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Object* next = nullptr;
        for (ObjectId cid : current->children_)
            if (Object* child = engine_->Resolve(cid); child && child->name_ == head) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Object*>(current);
}

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* p = Parent(); p; p = p->Parent()) path = p->name_ + "/" + path;
    return path;
}

void Object::Attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    c->serial_ = engine_->NextComponentSerial();
    // Taken before the move empties `c`; the component itself stays put when the vector grows.
    Component& ref = *c;
    components_.push_back(std::move(c));
    ComponentsChanged();
    engine_->ComponentAttached(ref);
}

void Object::DestroyComponent(Component& c) { engine_->DestroyComponentLater(c); }

}  // namespace engine
