#include "engine/backends/headless/HeadlessPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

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

HeadlessPlatform::~HeadlessPlatform() {
    measurer_.reset();
    if (measureRenderer_) SDL_DestroyRenderer(measureRenderer_);
    if (measureSurface_) SDL_FreeSurface(measureSurface_);
}

float HeadlessPlatform::MeasureText(std::string_view utf8, int pixels, bool bold) {
    if (!measureSurface_) {  // tried once; without a renderer every width is 0
        measureSurface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        measureRenderer_ = measureSurface_ ? SDL_CreateSoftwareRenderer(measureSurface_) : nullptr;
        if (measureRenderer_) measurer_ = std::make_unique<SdlDrawer>(measureRenderer_);
    }
    return measurer_ ? measurer_->MeasureText(utf8, pixels, bold) : 0.f;
}

void HeadlessPlatform::PumpEvents(Engine& engine) {
    engine.GetInput().BeginFrame();
    auto script = std::move(script_);
    script_.clear();
    for (auto& step : script) step(engine);
}

bool HeadlessPlatform::OpenURL(const std::string& url) {
    if (!AllowOpening(url)) return false;
    openedUrls_.push_back(url);
    return urlsOpen_;
}

bool HeadlessPlatform::ProbePicture(const std::string& file, PictureInfo& info) { return ProbePictureFile(file, info); }

void HeadlessPlatform::FingerDown(int finger, Vec2 p) {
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
        e.GetInput().AddText({TextEvent::Kind::Composition, t, EditKey::Enter, start, length});
    });
}
void HeadlessPlatform::SetWindowFocus(bool focused) {
    script_.push_back([focused](Engine& e) { e.GetInput().SetWindowFocused(focused); });
}
void HeadlessPlatform::PressKey(int editKey) {
    script_.push_back([editKey](Engine& e) {
        e.GetInput().AddText({TextEvent::Kind::Key, {}, static_cast<EditKey>(editKey)});
    });
}
void HeadlessPlatform::SendAppPause(bool paused) {
    script_.push_back([paused](Engine& e) {
        if (paused) e.GetInput().ReleaseAll();
        e.NotifyApplicationPause(paused);
    });
}

const DrawList& HeadlessPlatform::LastFrame() {
    if (frameSource_) last_ = frameSource_();
    return last_;
}

bool HeadlessPlatform::Screenshot(const std::string& pngFile) {
    const DrawList& frame = LastFrame();
    int w = static_cast<int>(screen_.x), h = static_cast<int>(screen_.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (renderer) {
        {
            SdlDrawer drawer(renderer);
            drawer.Draw(frame);
        }
        SDL_RenderPresent(renderer);
        ok = IMG_SavePNG(surface, pngFile.c_str()) == 0;
        if (!ok) Log::Error(std::string("Screenshot failed: ") + IMG_GetError());
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
