/*
 * Looks the draft up among the engine's services and registers an empty one on a miss.
 */
#include "outreach/ContactDraft.h"

#include <memory>

#include "engine/core/Engine.h"

ContactDraft& ContactDraft::Of(engine::Engine& engine) {
    if (auto* draft = engine.GetService<ContactDraft>()) return *draft;
    return engine.SetService(std::make_unique<ContactDraft>());
}
