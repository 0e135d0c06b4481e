#pragma once
// The development overlay in a real window, drawn with Dear ImGui over the
// game: boxes, labels and buttons at the pixel rectangles the drawers ask
// for. Each frame (its Tick) it builds one ImGui frame from the registered
// draw functions; the platform draws it before presenting. Plugged in by the
// app in a development run only.
#include <cstdint>
#include <vector>

#include "engine/backends/sdl/SdlOverlay.h"
#include "engine/devgui/DevGui.h"

namespace engine {

class SdlPlatform;

class SdlDevGui : public DevGui, public SdlOverlay {
public:
    /// Attaches to `platform`'s window and renderer; `platform` must outlive
    /// this service (the app's platform outlives its engine).
    explicit SdlDevGui(SdlPlatform& platform);
    ~SdlDevGui() override;

    // ---- DevGui ----
    void Box(DevRect rect, std::string_view title) override;
    void Label(DevRect rect, std::string_view text) override;
    bool Button(DevRect rect, std::string_view label) override;
    void Tick(Engine& engine, float realDt) override;
    bool NeedsFrames() const override;

    // ---- SdlOverlay ----
    bool HandleEvent(const SDL_Event& e) override;
    void Render(SDL_Renderer* renderer) override;
    bool NeedsRepaint() const override { return dirty_; }

private:
    SdlPlatform& platform_;
    bool ready_ = false;        // ImGui is set up
    bool haveFrame_ = false;    // an ImGui frame was rendered and can be drawn
    bool dirty_ = false;
    uint64_t contentHash_ = 0;  // what the last frame drew, to notice changes
    uint64_t building_ = 0;
    int nextId_ = 0;
    uint64_t lastInputMs_ = 0;
    std::vector<DevRect> buttons_;  // the last frame's buttons, for event capture
    std::vector<DevRect> drawingButtons_;
};

}  // namespace engine
