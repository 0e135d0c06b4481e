#pragma once
// The SDL backend, for play: a window with a hardware renderer and vsync,
// touches from SDL finger events, the mouse as one touch, keys for the back
// event and the "Vertical" axis, IME text input, and an event wait that
// sleeps while nothing on screen moves.
//
// A desktop has no second finger: Ctrl with the mouse wheel stands in for a
// pinch (engine/backends/common/WheelPinch.h).
#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/backends/common/WheelPinch.h"
#include "engine/platform/Platform.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Input;
class SdlDrawer;
class SdlOverlay;

struct SdlWindowOptions {
    std::string title;  // the window's title
    int width = 450, height = 800;  // window size in pixels
    bool editor = false;            // a development run: reported as the desktop editor
    bool softwareRenderer = false;  // SDL's software renderer (for measurements)
    bool hidden = false;
    std::string appVersion;          // reported as the app's version
};

class SdlPlatform : public Platform {
public:
    /// Opens the window. Check Ok() afterwards; on failure the reason is in
    /// the error log.
    explicit SdlPlatform(const SdlWindowOptions& options);
    ~SdlPlatform() override;
    bool Ok() const { return renderer_ != nullptr; }
    /// False once the user closed the window.
    bool Running() const { return running_; }
    void Quit() override { running_ = false; }

    Vec2 ScreenSize() const override;
    void PumpEvents(Engine& engine) override;
    int64_t NextStepNs() override;
    void Present(const DrawList& list) override;
    void WaitForEvents(int64_t timeoutNs) override;
    void WakeUp() override;
    bool ProbePicture(const std::string& file, PictureInfo& info) override;
    void PreloadPicture(const std::string& file) override;
    DeviceInfo Device() const override;
    bool InternetReachable() const override;
    void StartTextInput(Rect caret) override;
    void SetTextInputRect(Rect caret) override;
    void StopTextInput() override;
    float MeasureText(std::string_view utf8, int pixels, bool bold) override;
    bool OpenURL(const std::string& url) override;

    /// Saves what the window shows now to a PNG file.
    bool SaveScreenshot(const std::string& pngFile);
    /// Counts frames actually presented (the idle loop presents nothing new).
    uint64_t PresentedFrames() const { return presented_; }
    /// True from the window's exposure (uncovered, or a popup over it
    /// closed) until the next Present, which then draws the frame whole even
    /// if it is unchanged.
    bool TakeExposed() const { return exposed_; }

    // ---- the development overlay (SdlDevGui) ----
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    /// Sets the overlay that sees events first and draws before each present
    /// (nullptr: none). The overlay must unset itself before it goes.
    void SetOverlay(SdlOverlay* overlay) { overlay_ = overlay; }

private:
    void HandleEvent(const SDL_Event& e, Engine& engine);
    /// Hands the frame's cursor, Ctrl and mouse state to the wheel's pinch.
    void UpdateWheelPinch(Engine& engine, bool ctrlHeld);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    SdlWindowOptions options_;
    bool running_ = true;
    bool mouseDown_ = false;
    bool minimised_ = false;
    bool exposed_ = false;         // the window lost its pixels: the next Present draws it whole
    uint64_t lastTicksNs_ = 0;
    uint64_t presented_ = 0;
    bool waited_ = false;  // the last wait slept: the next step covers it
    uint32_t wakeEvent_ = 0;
    std::atomic<bool> wakePending_{false};
    SdlOverlay* overlay_ = nullptr;
    DrawList lastList_;            // the last frame presented: redrawn under a changed overlay, and what
                                   // a software frame is compared with to redraw only what changed
    bool software_ = false;        // SDL's software renderer, drawing into the window's own surface
    WheelPinch wheelPinch_;        // Ctrl + wheel as two touches
    uint64_t wheelTicks_ = 0;      // ms at its last frame
    bool presentedThisRound_ = false;
};

}  // namespace engine
