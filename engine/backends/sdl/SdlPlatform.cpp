#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/common/LinuxDevice.h"
#include "engine/backends/common/PictureProbe.h"
#include "engine/backends/common/SdlDrawer.h"
#include "engine/backends/sdl/SdlOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr int64_t kMaxStepNs = 100'000'000;          // a long stall counts as 0.1 s of game time
constexpr int64_t kMaxIdleStepNs = 3'600'000'000'000;  // one hour
}

SdlPlatform::SdlPlatform(const SdlWindowOptions& options) : options_(options) {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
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
    Uint32 rflags = options.softwareRenderer ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_ && !options.softwareRenderer) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("SDL_CreateRenderer: ") + SDL_GetError());
        return;
    }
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
    while (SDL_PollEvent(&e)) HandleEvent(e, engine);
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    engine.GetInput().SetAxis("Vertical", (keys[SDL_SCANCODE_UP] ? 1.f : 0.f) - (keys[SDL_SCANCODE_DOWN] ? 1.f : 0.f));
    UpdateWheelPinch(engine.GetInput(), (SDL_GetModState() & KMOD_CTRL) != 0);
}

namespace {
constexpr int kPinchFingerA = 1 << 20, kPinchFingerB = kPinchFingerA + 1;  // apart from mouse and touch ids
constexpr float kPinchStartPx = 200;   // distance of the two touches as they come down
constexpr float kPinchNotch = 1.08f;   // spread factor per wheel notch
}  // namespace

void SdlPlatform::UpdateWheelPinch(Input& input, bool ctrlHeld) {
    Vec2 screen = ScreenSize();
    int mx = 0, my = 0, ww = 1, wh = 1;
    SDL_GetMouseState(&mx, &my);
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 cursor{mx * screen.x / std::max(1, ww), my * screen.y / std::max(1, wh)};
    auto place = [&](bool down) {
        Vec2 half{pinchDistance_ / 2, 0};
        if (down) {
            input.FingerDown(kPinchFingerA, cursor - half);
            input.FingerDown(kPinchFingerB, cursor + half);
        } else {
            input.FingerMove(kPinchFingerA, cursor - half);
            input.FingerMove(kPinchFingerB, cursor + half);
        }
    };
    if (!ctrlHeld || mouseDown_) {
        if (pinchDown_) {
            input.FingerUp(kPinchFingerA, cursor);
            input.FingerUp(kPinchFingerB, cursor);
        }
        pinchDown_ = false;
        wheelNotches_ = 0;
        return;
    }
    if (wheelNotches_ == 0) return;
    if (!pinchDown_) {
        // Down this frame, spread from the next: a pinch takes its starting
        // distance in the frame its two touches arrive.
        pinchDistance_ = kPinchStartPx;
        place(true);
        pinchDown_ = true;
        wheelNotches_ = wheelNotches_ > 0 ? wheelNotches_ - 1 : wheelNotches_ + 1;
        return;
    }
    pinchDistance_ = std::clamp(pinchDistance_ * std::pow(kPinchNotch, float(wheelNotches_)), 20.f, 8000.f);
    wheelNotches_ = 0;
    place(false);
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
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.PressBack();
            if (SDL_IsTextInputActive()) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) input.AddText({TextEvent::Kind::Key, {}, EditKey::Backspace});
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    input.AddText({TextEvent::Kind::Key, {}, EditKey::Enter});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (SDL_GetModState() & KMOD_CTRL) wheelNotches_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            break;
        case SDL_TEXTINPUT: input.AddText({TextEvent::Kind::Commit, e.text.text}); break;
        case SDL_TEXTEDITING: input.AddText({TextEvent::Kind::Composition, e.edit.text}); break;
        case SDL_APP_WILLENTERBACKGROUND:
            input.ReleaseAll();
            pinchDown_ = false;
            engine.NotifyApplicationPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND: engine.NotifyApplicationPause(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.PointerLeft();
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                input.ReleaseAll();
                pinchDown_ = false;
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
    drawer_->Draw(list);
    if (overlay_) {
        overlay_->Render(renderer_);
        lastList_ = list;
        presentedThisRound_ = true;
    }
    SDL_RenderPresent(renderer_);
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
    d.appVersion = options_.appVersion;
    d.deviceModel = ReadDeviceModel();
    d.osDescription = ReadOsDescription();
    return d;
}

bool SdlPlatform::InternetReachable() const { return OsReportsNetwork(); }

void SdlPlatform::StartTextInput(Rect area) {
    SDL_Rect r{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w), static_cast<int>(area.h)};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
}

void SdlPlatform::StopTextInput() { SDL_StopTextInput(); }

bool SdlPlatform::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Debug(std::string("SDL_OpenURL: ") + SDL_GetError());
    return false;
}

}  // namespace engine
