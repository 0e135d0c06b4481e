#pragma once
// The generic single-instance lookup of components that exist once.
//
// `Instance()` returns the recorded instance while it lives; when the slot is
// empty or its object has been destroyed it looks for the first active
// loaded object of type T and records that. With none it writes
// "<T> is nothing" to the debug log and returns nullptr. It creates nothing.
// T names itself with `static constexpr const char* kTypeName`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* live = instance.Get()) return live;
        instance = nullptr;
        if (engine::Engine* e = engine::Engine::Current())
            if (T* found = e->FindObjectOfType<T>()) instance = found;
        if (T* live = instance.Get()) return live;
        engine::Log::Debug(std::string(T::kTypeName) + " is nothing");
        return nullptr;
    }

protected:
    static inline engine::Ref<T> instance;
};
