/*
 * Stands in for a real device: scripted input is queued as functions, and PumpEvents runs them
 * against the engine at the start of a frame. Device answers come from plain settings. Text
 * measuring and screenshots share one software drawer, made when first needed and kept until a
 * screenshot needs another size or the platform is destroyed.
 */
#include "engine/backends/headless/HeadlessPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/backends/common/PictureProbe.h"
#include "engine/backends/common/WebAddress.h"
#include "engine/backends/common/SdlDrawer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Vec2 screen) : screen_(screen) {
    device_.kind = PlatformKind::Desktop;
    device_.appVersion = "1.0.0";
    device_.deviceModel = "Headless";
    device_.osDescription = "Headless test platform";
}

HeadlessPlatform::~HeadlessPlatform() { ReleaseDrawer(); }

void HeadlessPlatform::ReleaseDrawer() {
    // Released in reverse order of making: the drawer uses the renderer, which draws into the
    // surface.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

SdlDrawer* HeadlessPlatform::Drawer(bool screenSized) {
    const int w = static_cast<int>(screen_.x), h = static_cast<int>(screen_.y);
    const bool fits = surface_ && surface_->w == w && surface_->h == h;
    // Text widths accept whatever drawer exists, even of an old size, or null after a failed try.
    // After a change from 720x1280 to 1280x720, measuring keeps the old surface and the next
    // screenshot makes a new one.
    if (drawerTried_ && (!screenSized || fits)) return drawer_.get();
    // Made on first use (one try when it fails: every width is then 0), and
    // again when a screenshot finds the screen resized.
    ReleaseDrawer();
    drawerTried_ = true;
    // At least one pixel each way, so an empty screen can still measure text.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) drawer_ = std::make_unique<SdlDrawer>(renderer_);
    return drawer_.get();
}

float HeadlessPlatform::MeasureText(std::string_view utf8, int pixels, bool bold) {
    SdlDrawer* drawer = Drawer(false);
    return drawer ? drawer->MeasureText(utf8, pixels, bold) : 0.f;
}

void HeadlessPlatform::PumpEvents(Engine& engine) {
    engine.GetInput().BeginFrame();
    // The queue is taken out before it runs: a step that scripts more input adds it to the next
    // frame, and cannot disturb the loop. The clear makes sure the moved-from vector is empty.
    auto script = std::move(script_);
    script_.clear();
    for (auto& step : script) step(engine);
}

bool HeadlessPlatform::OpenURL(const std::string& url) {
    if (!AllowOpening(url)) return false;
    openedUrls_.push_back(url);
    // The address stays recorded when nothing opens it; only one that AllowOpening refuses is left
    // out.
    return urlsOpen_;
}

bool HeadlessPlatform::ProbePicture(const std::string& file, PictureInfo& info) { return ProbePictureFile(file, info); }

void HeadlessPlatform::FingerDown(int finger, Vec2 p) {
    // Captured by value, since the step runs in a later PumpEvents, after these arguments are
    // gone.
    script_.push_back([=](Engine& e) { e.GetInput().FingerDown(finger, p); });
}
void HeadlessPlatform::FingerMove(int finger, Vec2 p) {
    script_.push_back([=](Engine& e) { e.GetInput().FingerMove(finger, p); });
}
void HeadlessPlatform::FingerUp(int finger, Vec2 p) {
    script_.push_back([=](Engine& e) { e.GetInput().FingerUp(finger, p); });
}
void HeadlessPlatform::PointerAt(Vec2 p) {
    script_.push_back([=](Engine& e) { e.GetInput().PointerAt(p); });
}
void HeadlessPlatform::PointerLeft() {
    script_.push_back([](Engine& e) { e.GetInput().PointerLeft(); });
}
void HeadlessPlatform::PressBack() {
    script_.push_back([](Engine& e) { e.GetInput().PressBack(); });
}
void HeadlessPlatform::SetAxis(std::string name, float value) {
    script_.push_back([name = std::move(name), value](Engine& e) { e.GetInput().SetAxis(name, value); });
}
void HeadlessPlatform::TypeText(std::string utf8) {
    script_.push_back([t = std::move(utf8)](Engine& e) { e.GetInput().AddText({TextEvent::Kind::Commit, t}); });
}
void HeadlessPlatform::Compose(std::string utf8, int start, int length) {
    script_.push_back([t = std::move(utf8), start, length](Engine& e) {
        // The key only fills its place here, so that start and length can follow it.
        e.GetInput().AddText({TextEvent::Kind::Composition, t, EditKey::Enter, start, length});
    });
}
void HeadlessPlatform::SetWindowFocus(bool focused) {
    script_.push_back([focused](Engine& e) { e.GetInput().SetWindowFocused(focused); });
}
void HeadlessPlatform::PressKey(int editKey) {
    script_.push_back([editKey](Engine& e) {
        // The number is cast without a check, so callers must pass the value of an EditKey.
        e.GetInput().AddText({TextEvent::Kind::Key, {}, static_cast<EditKey>(editKey)});
    });
}
void HeadlessPlatform::SendAppPause(bool paused) {
    script_.push_back([paused](Engine& e) {
        // Held input is released before components hear of the pause; coming back releases
        // nothing.
        if (paused) e.GetInput().ReleaseAll();
        e.NotifyApplicationPause(paused);
    });
}

const DrawList& HeadlessPlatform::LastFrame() {
    // The fresh list replaces the stored one, so a reference from an earlier call shows the new
    // content.
    if (frameSource_) last_ = frameSource_();
    return last_;
}

bool HeadlessPlatform::Screenshot(const std::string& pngFile) {
    const DrawList& frame = LastFrame();
    SdlDrawer* drawer = Drawer(true);
    if (!drawer) return false;
    drawer->Draw(frame);
    // Has the renderer carry out drawing it may still have queued, so the surface holds the whole
    // frame before it is saved.
    SDL_RenderPresent(renderer_);
    const bool ok = IMG_SavePNG(surface_, pngFile.c_str()) == 0;
    if (!ok) Log::Error(std::string("Screenshot failed: ") + IMG_GetError());
    return ok;
}

}  // namespace engine
