#pragma once
// What a backend provides to the engine: the screen, events, drawing,
// pictures, the idle wait, device information and the platform's own
// services. The SDL backend plays; the headless backend runs tests.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Engine;
struct DrawList;

/// Platform identity, as the game asks for it. Browser: the game as a web
/// page (on a phone or a computer); it opens links in a new tab.
enum class PlatformKind { Android, IPhone, Desktop, DesktopEditor, Browser };

/// Whether asset files are on the device yet (Platform::FetchAssets).
enum class AssetArrival { Here, Coming, Failed };

/// The operating system the device runs, whose store sells its apps: a
/// phone's browser runs on the phone's system, a computer's on Other.
enum class DeviceSystem { Android, IOS, Other };

struct DeviceInfo {
    PlatformKind kind = PlatformKind::Desktop;
    std::string appVersion;   // may be empty
    std::string deviceModel;  // e.g. "Dell Inc. XPS 13"
    std::string osDescription;  // e.g. "Linux 6.1 Debian GNU/Linux 12"
    DeviceSystem system = DeviceSystem::Other;
};

/// A decoded picture's size; the pixels stay with the backend.
struct PictureInfo {
    int width = 0, height = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    /// The screen (window) size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// Feeds this frame's events into the engine's input and app state.
    virtual void PumpEvents(Engine& engine) = 0;
    /// The game-time step of the next frame, in nanoseconds.
    virtual int64_t NextStepNs() = 0;
    /// Draws one frame.
    virtual void Present(const DrawList& list) = 0;
    /// Blocks until an event arrives, work is posted, or `timeoutNs` passes
    /// (INT64_MAX: no timeout). Headless returns at once.
    virtual void WaitForEvents(int64_t timeoutNs) = 0;
    /// Thread-safe: ends a WaitForEvents early.
    virtual void WakeUp() = 0;

    /// Reads the size of the picture file at `file`; false if it cannot be decoded.
    virtual bool ProbePicture(const std::string& file, PictureInfo& info) = 0;
    /// Starts decoding a picture that will be drawn soon, off the main
    /// thread where the backend can. A hint only: drawing never waits for it.
    virtual void PreloadPicture(const std::string& file) {}
    /// Makes sure the asset files whose asset paths (as Assets takes them,
    /// e.g. "Quest/Main/q_07") start with `prefix` are on the device, and
    /// says whether they are. Never blocks: the first call starts their
    /// download where the platform fetches assets late (a browser), later
    /// calls report on it; after Failed, the next call tries again. A
    /// platform that has every asset from the start answers Here at once.
    virtual AssetArrival FetchAssets(std::string_view prefix) { return AssetArrival::Here; }

    virtual DeviceInfo Device() const = 0;
    /// Whether the OS reports any internet reachability (a network link up).
    virtual bool InternetReachable() const = 0;

    /// Text input with the IME, its candidate window placed by `caret`
    /// (screen pixels).
    virtual void StartTextInput(Rect caret) = 0;
    /// Moves the IME's candidate window along with the caret while text
    /// input is on.
    virtual void SetTextInputRect(Rect caret) = 0;
    virtual void StopTextInput() = 0;
    /// Width in screen pixels of one line of UTF-8 text in the UI's font at
    /// `pixels` size, as the backend draws it (caret placement, taps in text).
    virtual float MeasureText(std::string_view utf8, int pixels, bool bold) = 0;

    /// Hands a web address to the platform (browser or the app that handles
    /// it). False when nothing could take it (no browser on this machine).
    virtual bool OpenURL(const std::string& url) = 0;

    /// Ends the app after the current frame (the player chose to quit).
    virtual void Quit() {}
};

}  // namespace engine
