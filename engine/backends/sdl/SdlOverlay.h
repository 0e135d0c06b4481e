#pragma once
// A development overlay drawn over the game's frame by the SDL backend (the
// Dear ImGui layer of SdlDevGui). The platform hands it every event first
// and lets it draw just before each present.
#include <SDL.h>

namespace engine {

class SdlOverlay {
public:
    virtual ~SdlOverlay() = default;
    /// Sees every event before the game; true when it took the event (a
    /// press on one of its buttons), which the game then does not get.
    virtual bool HandleEvent(const SDL_Event& e) = 0;
    /// Draws onto `renderer` over the game's frame, just before it is presented.
    virtual void Render(SDL_Renderer* renderer) = 0;
    /// True when the overlay changed since it was last drawn, so the
    /// platform presents again even though the game's frame did not change.
    virtual bool NeedsRepaint() const = 0;
};

}  // namespace engine
