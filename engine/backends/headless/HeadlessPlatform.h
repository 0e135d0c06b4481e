#pragma once
// The headless backend, for tests and tools: a fixed screen, a clock that
// advances exactly one frame of 1/60 s per step, touches and keys scripted
// by the test, settable device information and reachability, and
// screenshots through SDL's software renderer.
//
// The step is 16,666,667 ns (1/60 s rounded up), so whole seconds land on
// whole frames: a delay of 0.5 s started in frame F fires in frame F + 30.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/ui/DrawList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

class HeadlessPlatform : public Platform {
public:
    static constexpr int64_t kStepNs = 16'666'667;

    explicit HeadlessPlatform(Vec2 screen = {720, 1280});
    ~HeadlessPlatform() override;

    // ---- Platform ----
    Vec2 ScreenSize() const override { return screen_; }
    void PumpEvents(Engine& engine) override;
    int64_t NextStepNs() override { return kStepNs; }
    void Present(const DrawList& list) override { last_ = list; }
    void WaitForEvents(int64_t) override {}
    void WakeUp() override {}
    bool ProbePicture(const std::string& file, PictureInfo& info) override;
    DeviceInfo Device() const override { return device_; }
    bool InternetReachable() const override { return reachable_; }
    void StartTextInput(Rect caret) override {
        textInput_ = true;
        textInputRect_ = caret;
    }
    void SetTextInputRect(Rect caret) override { textInputRect_ = caret; }
    void StopTextInput() override { textInput_ = false; }
    /// Measured with the same font as the screenshots.
    float MeasureText(std::string_view utf8, int pixels, bool bold) override;
    /// Records url, if the real platforms would open it (AllowOpening);
    /// true when it was recorded and something opens addresses (SetUrlsOpen).
    bool OpenURL(const std::string& url) override;
    /// Whether OpenURL finds something to open addresses with (default yes).
    void SetUrlsOpen(bool on) { urlsOpen_ = on; }
    void Quit() override { quitAsked_ = true; }
    /// What SetAssetArrival scripted (Here unless told), recording the prefix.
    AssetArrival FetchAssets(std::string_view prefix) override {
        fetchesAsked_.emplace_back(prefix);
        return arrival_;
    }

    // ---- scripting (applied at the start of the next frame, in order) ----
    void SetScreenSize(Vec2 screen) { screen_ = screen; }
    void SetDevice(DeviceInfo device) { device_ = std::move(device); }
    void SetInternetReachable(bool on) { reachable_ = on; }
    /// How every later FetchAssets answers: a browser still downloading
    /// (Coming) or one whose download failed (Failed).
    void SetAssetArrival(AssetArrival arrival) { arrival_ = arrival; }
    /// The prefixes FetchAssets was asked for, in order.
    const std::vector<std::string>& FetchesAsked() const { return fetchesAsked_; }
    bool TextInputActive() const { return textInput_; }
    /// Where the IME's candidate window would be placed (the last rectangle given).
    Rect TextInputRect() const { return textInputRect_; }
    /// Whether the app asked to end.
    bool QuitAsked() const { return quitAsked_; }
    void FingerDown(int finger, Vec2 p);
    void FingerMove(int finger, Vec2 p);
    void FingerUp(int finger, Vec2 p);
    void PressBack();
    /// A mouse pointer resting at `p` (hover), and leaving the window.
    void PointerAt(Vec2 p);
    void PointerLeft();
    void SetAxis(std::string name, float value);
    void TypeText(std::string utf8);
    /// An IME composition update: the whole text under way, with the clause
    /// being converted (`length` > 0) or the cursor (`start`), in code points.
    void Compose(std::string utf8, int start = -1, int length = -1);
    /// The window gains (true) or loses (false) the keyboard focus.
    void SetWindowFocus(bool focused);
    void PressKey(int editKey);
    /// Background (true) or foreground (false): pause notices to components.
    void SendAppPause(bool paused);

    /// Every address OpenURL let through, in order.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    /// Forgets them (a long run keeps only what it still needs to look at).
    void ClearOpenedUrls() { openedUrls_.clear(); }
    /// What is on screen now: the last presented draw list, or, when a frame
    /// source is set, a fresh one from it (built only when asked for, so
    /// that long headless runs do not pay for drawing every frame).
    const DrawList& LastFrame();
    void SetFrameSource(std::function<DrawList()> source) { frameSource_ = std::move(source); }
    /// Renders the last frame with the software renderer to a PNG file.
    bool Screenshot(const std::string& pngFile);

private:
    Vec2 screen_;
    DeviceInfo device_;
    bool reachable_ = true;
    AssetArrival arrival_ = AssetArrival::Here;
    std::vector<std::string> fetchesAsked_;
    bool urlsOpen_ = true;
    bool quitAsked_ = false;
    bool textInput_ = false;
    Rect textInputRect_{};
    // One drawer, for text widths and screenshots alike (so both use the
    // same fonts, opened once): a software renderer on a surface of the
    // screen's size.
    SdlDrawer* Drawer(bool screenSized);
    void ReleaseDrawer();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    bool drawerTried_ = false;
    std::vector<std::function<void(Engine&)>> script_;
    DrawList last_;
    std::function<DrawList()> frameSource_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
