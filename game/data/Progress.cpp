#include "data/Progress.h"

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

int32_t Progress::Get(std::string_view key) {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->Store().GetInt(key) : 0;
}

void Progress::Set(std::string_view key, int32_t value) {
    if (engine::Engine* e = engine::Engine::Current()) e->Store().SetInt(key, value);
}
