#pragma once
// The contact form's unsent message, kept for the run: closing the form or
// leaving the title does not lose what the player wrote. One per engine;
// ContactView makes it on first use.
#include <string>

#include "engine/core/Service.h"

namespace engine {
class Engine;
}

class ContactDraft : public engine::Service {
public:
    std::string text;
    /// The engine's draft, made empty the first time it is asked for. The
    /// engine owns it until it ends.
    static ContactDraft& Of(engine::Engine& engine);
};
