#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!interactable) return;
    // A handler may destroy this button's object: copy first.
    auto handlers = handlers_;
    for (auto& h : handlers) h();
}

}  // namespace engine
