#pragma once
// Ref<T>: a handle to a component that reads as empty once the component or
// its object is destroyed. Keep these in fields, lambdas and callbacks; call
// Get() (or ->) within one call and do not keep the pointer it returns.
#include <cstdint>

#include "engine/core/Handle.h"

namespace engine {

class Engine;
class Component;
class Object;

/// Looks up a live component by its object and serial; nullptr when gone.
Component* ResolveComponent(Engine* engine, ObjectId object, uint64_t serial);
/// Looks up a live object; nullptr when gone.
Object* ResolveObject(Engine* engine, ObjectId object);
/// A number that tells engines apart over the whole process (a handle kept
/// in a static outlives the engine it was made in: tests make many).
uint64_t EngineSerial(const Engine* engine);
/// The serial of the engine of this thread, 0 when there is none.
uint64_t CurrentEngineSerial();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Refers to `component`, which must be attached to an object.
    Ref(T* component) { Set(component); }
    Ref(T& component) { Set(&component); }

    T* Get() const {
        if (!engine_ || engineSerial_ != CurrentEngineSerial()) return nullptr;
        return static_cast<T*>(ResolveComponent(engine_, object_, serial_));
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId ObjectHandle() const { return object_; }
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.object_ == b.object_ && a.serial_ == b.serial_;
    }

private:
    void Set(T* component);
    Engine* engine_ = nullptr;
    uint64_t engineSerial_ = 0;
    ObjectId object_{};
    uint64_t serial_ = 0;
};

/// A handle to an object.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(Object* object);
    ObjectRef(Object& object) : ObjectRef(&object) {}
    Object* Get() const {
        return engine_ && engineSerial_ == CurrentEngineSerial() ? ResolveObject(engine_, id_) : nullptr;
    }
    Object* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }

private:
    Engine* engine_ = nullptr;
    uint64_t engineSerial_ = 0;
    ObjectId id_{};
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {

template <class T>
void Ref<T>::Set(T* component) {
    if (!component) return;
    const Component* c = component;
    engine_ = &c->GetEngine();
    engineSerial_ = EngineSerial(engine_);
    object_ = c->ObjectHandle();
    serial_ = c->Serial();
}

inline ObjectRef::ObjectRef(Object* object) {
    if (!object) return;
    engine_ = &object->GetEngine();
    engineSerial_ = EngineSerial(engine_);
    id_ = object->Id();
}

}  // namespace engine
