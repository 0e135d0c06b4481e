#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/backends/common/DirtyRegion.h"
#include "engine/backends/common/LinuxDevice.h"
#include "engine/backends/common/PictureProbe.h"
#include "engine/backends/common/WebAddress.h"
#include "engine/backends/common/SdlDrawer.h"
#include "engine/backends/sdl/SdlOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr int64_t kMaxStepNs = 100'000'000;          // a long stall counts as 0.1 s of game time
constexpr int64_t kMaxIdleStepNs = 3'600'000'000'000;  // one hour

// A GPU shows itself as a DRM render node. Without one, any GL there is
// would be Mesa's software rasteriser, which draws on the CPU as SDL's
// software renderer does but brings LLVM and tens of megabytes with it.
bool HasGpuDevice() {
#ifdef __EMSCRIPTEN__
    return true;  // a page draws through WebGL, which the browser puts on the GPU or its own rasteriser
#endif
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// The GL renderer's own name, for the one case a render node does not tell:
// a render node whose driver is a software one (a virtual machine's).
bool IsSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = glGetString ? reinterpret_cast<const char*>(glGetString(0x1F01 /* GL_RENDERER */)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, soft)) return true;
    return false;
}
}  // namespace

SdlPlatform::SdlPlatform(const SdlWindowOptions& options) : options_(options) {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A long composition then comes whole, with the clause being converted,
    // instead of in 31-byte pieces whose offsets hide the clause.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Software drawing straight into the window's own framebuffer: no GL
    // context is created, so no GL library is loaded.
    bool software = options.softwareRenderer || !HasGpuDevice();
    if (software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL_Init: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        Log::Error(std::string("SDL_CreateWindow: ") + SDL_GetError());
        return;
    }
    Uint32 rflags = software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (renderer_ && !software && IsSoftwareGl(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = nullptr;
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("SDL_CreateRenderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
    wakeEvent_ = SDL_RegisterEvents(1);
    SDL_StopTextInput();
    lastTicksNs_ = SDL_GetTicks64() * 1'000'000ull;
}

SdlPlatform::~SdlPlatform() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

Vec2 SdlPlatform::ScreenSize() const {
    int w = options_.width, h = options_.height;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

int64_t SdlPlatform::NextStepNs() {
    uint64_t now = SDL_GetTicks64() * 1'000'000ull;
    int64_t step = static_cast<int64_t>(now - lastTicksNs_);
    lastTicksNs_ = now;
    // After an idle wait the whole sleep is game time (timers must come due);
    // otherwise a long stall (a debugger, a slow disk) counts as one short step.
    int64_t limit = waited_ ? kMaxIdleStepNs : kMaxStepNs;
    waited_ = false;
    return std::clamp<int64_t>(step, 0, limit);
}

void SdlPlatform::PumpEvents(Engine& engine) {
    // The overlay changed while the game's frame did not: show it again.
    if (overlay_ && renderer_ && !presentedThisRound_ && presented_ > 0 && overlay_->NeedsRepaint()) {
        drawer_->Draw(lastList_);
        overlay_->Render(renderer_);
        SDL_RenderPresent(renderer_);
    }
    presentedThisRound_ = false;
    engine.GetInput().BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        HandleEvent(e, engine);
        if (e.type == SDL_TEXTEDITING_EXT) SDL_free(e.editExt.text);  // ours to free, whoever read it
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    engine.GetInput().SetAxis("Vertical", (keys[SDL_SCANCODE_UP] ? 1.f : 0.f) - (keys[SDL_SCANCODE_DOWN] ? 1.f : 0.f));
    UpdateWheelPinch(engine, (SDL_GetModState() & KMOD_CTRL) != 0);
}

namespace {

// Whether two fingers put down at `p` would zoom something, rather than
// press (and on lifting, click) the controls there.
bool OverZoomableView(Engine& engine, Vec2 p) {
    for (Object* o = engine.UI().HitTest(p); o; o = o->Parent())
        if (auto* s = o->GetComponent<ScrollView>(); s && s->zoomable && s->IsActiveAndEnabled()) return true;
    return false;
}

}  // namespace

void SdlPlatform::UpdateWheelPinch(Engine& engine, bool ctrlHeld) {
    Vec2 screen = ScreenSize();
    int mx = 0, my = 0, ww = 1, wh = 1;
    SDL_GetMouseState(&mx, &my);
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 cursor{mx * screen.x / std::max(1, ww), my * screen.y / std::max(1, wh)};
    const uint64_t now = SDL_GetTicks64();
    const float dt = wheelTicks_ ? static_cast<float>(now - wheelTicks_) / 1000.f : 0.f;
    wheelTicks_ = now;
    // The hit test only when a notch may put the touches down.
    const bool pinchable = wheelPinch_.Down() || (wheelPinch_.Turned() && OverZoomableView(engine, cursor));
    wheelPinch_.Frame(engine.GetInput(), cursor, ctrlHeld, mouseDown_, dt, pinchable);
}

void SdlPlatform::HandleEvent(const SDL_Event& e, Engine& engine) {
    if (overlay_ && e.type != SDL_QUIT && overlay_->HandleEvent(e)) return;
    Input& input = engine.GetInput();
    Vec2 screen = ScreenSize();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = screen.x / std::max(1, ww), sy = screen.y / std::max(1, wh);  // window points to pixels
    switch (e.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = true;
                input.FingerDown(0, {e.button.x * sx, e.button.y * sy});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.PointerAt({e.motion.x * sx, e.motion.y * sy});
            if (mouseDown_) input.FingerMove(0, {e.motion.x * sx, e.motion.y * sy});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                input.FingerUp(0, {e.button.x * sx, e.button.y * sy});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);  // 0 is the mouse
            Vec2 p{e.tfinger.x * screen.x, e.tfinger.y * screen.y};
            if (e.type == SDL_FINGERDOWN) input.FingerDown(id, p);
            else if (e.type == SDL_FINGERMOTION) input.FingerMove(id, p);
            else input.FingerUp(id, p);
            break;
        }
        case SDL_KEYDOWN:
            // One press is one back, however long the key is held.
            if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat) input.PressBack();
            if (SDL_IsTextInputActive()) {
                // Keys the IME takes while composing never arrive here.
                static constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
                    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
                    {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
                    {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
                    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
                };
                for (auto [sym, key] : kEditKeys)
                    if (e.key.keysym.sym == sym) input.AddText({TextEvent::Kind::Key, {}, key});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (SDL_GetModState() & KMOD_CTRL) wheelPinch_.AddNotches(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_TEXTINPUT: input.AddText({TextEvent::Kind::Commit, e.text.text}); break;
        case SDL_TEXTEDITING:
            input.AddText({TextEvent::Kind::Composition, e.edit.text, EditKey::Enter, e.edit.start, e.edit.length});
            break;
        case SDL_TEXTEDITING_EXT:
            input.AddText({TextEvent::Kind::Composition, e.editExt.text ? e.editExt.text : "", EditKey::Enter,
                           e.editExt.start, e.editExt.length});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            input.ReleaseAll();
            wheelPinch_.Reset();
            engine.NotifyApplicationPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND: engine.NotifyApplicationPause(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetWindowFocused(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.SetWindowFocused(false);
            // Without a compositor, what lay over the window (an IME's popup,
            // another window) stays on it until we draw again.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.PointerLeft();
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                input.ReleaseAll();
                wheelPinch_.Reset();
                engine.NotifyApplicationPause(true);
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       minimised_) {
                minimised_ = false;
                engine.NotifyApplicationPause(false);
            }
            break;
        default:
            if (e.type == wakeEvent_) wakePending_ = false;
            break;
    }
}

void SdlPlatform::Present(const DrawList& list) {
    if (!renderer_) return;
    // The software renderer draws into the window's own surface, which keeps
    // the last frame: only the part that changed is drawn and sent to the
    // display (a small animation then costs its own pixels, not a screen).
    std::optional<std::vector<Rect>> regions;
    if (software_ && !overlay_ && presented_ > 0 && !exposed_) regions = ChangedRegions(lastList_, list);
    exposed_ = false;
    if (regions && regions->empty()) return;  // nothing visible changed
    drawer_->Draw(list, regions ? &*regions : nullptr);
    if (overlay_) {
        overlay_->Render(renderer_);
        presentedThisRound_ = true;
    }
    if (software_ || overlay_) lastList_ = list;  // what the next frame is compared with, or redrawn under the overlay
    if (regions) {
        SDL_RenderFlush(renderer_);
        std::vector<SDL_Rect> rects;
        for (const Rect& r : *regions)
            rects.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(std::ceil(r.w)),
                             static_cast<int>(std::ceil(r.h))});
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    ++presented_;
}

void SdlPlatform::WaitForEvents(int64_t timeoutNs) {
    int ms = timeoutNs == INT64_MAX ? -1 : static_cast<int>(std::clamp<int64_t>((timeoutNs + 999'999) / 1'000'000, 0, 1 << 30));
    if (ms == 0) return;
    waited_ = true;
    // With no event structure SDL waits without taking the event off the
    // queue, so PumpEvents sees every event in order.
    if (ms < 0)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, ms);
}

void SdlPlatform::WakeUp() {
    if (wakeEvent_ == 0 || wakePending_.exchange(true)) return;
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
}

bool SdlPlatform::SaveScreenshot(const std::string& pngFile) {
    if (!renderer_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, pngFile.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool SdlPlatform::ProbePicture(const std::string& file, PictureInfo& info) { return ProbePictureFile(file, info); }

void SdlPlatform::PreloadPicture(const std::string& file) {
    if (drawer_) drawer_->Preload(file);
}

DeviceInfo SdlPlatform::Device() const {
    DeviceInfo d;
    d.kind = options_.editor ? PlatformKind::DesktopEditor : PlatformKind::Desktop;
    const std::string_view system = SDL_GetPlatform();
    d.system = system == "Android" ? DeviceSystem::Android : system == "iOS" ? DeviceSystem::IOS : DeviceSystem::Other;
    d.appVersion = options_.appVersion;
    d.deviceModel = ReadDeviceModel();
    d.osDescription = ReadOsDescription();
    return d;
}

bool SdlPlatform::InternetReachable() const { return OsReportsNetwork(); }

void SdlPlatform::StartTextInput(Rect caret) {
    SetTextInputRect(caret);
    SDL_StartTextInput();
}

void SdlPlatform::SetTextInputRect(Rect caret) {
    // SDL wants window points; the UI works in renderer pixels.
    Vec2 screen = ScreenSize();
    int ww = 1, wh = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    float sx = ww / std::max(1.f, screen.x), sy = wh / std::max(1.f, screen.y);
    SDL_Rect r{static_cast<int>(std::floor(caret.x * sx)), static_cast<int>(std::floor(caret.y * sy)),
               std::max(1, static_cast<int>(std::ceil(caret.w * sx))), std::max(1, static_cast<int>(std::ceil(caret.h * sy)))};
    SDL_SetTextInputRect(&r);
}

float SdlPlatform::MeasureText(std::string_view utf8, int pixels, bool bold) {
    return drawer_ ? drawer_->MeasureText(utf8, pixels, bold) : 0.f;
}

void SdlPlatform::StopTextInput() { SDL_StopTextInput(); }

bool SdlPlatform::OpenURL(const std::string& url) {
    if (!AllowOpening(url)) return false;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Debug(std::string("SDL_OpenURL: ") + SDL_GetError());
    return false;
}

}  // namespace engine
