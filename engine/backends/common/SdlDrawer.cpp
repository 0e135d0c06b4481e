#include "engine/backends/common/SdlDrawer.h"

#include "engine/backends/common/PictureProbe.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/backends/common/DirtyRegion.h"
#include "engine/core/Log.h"
#include "engine/text/LineBreak.h"

namespace engine {

namespace {
// Game time a picture off screen is kept for within a scene: longer than a
// panel is read over a case's picture, which would otherwise be decoded anew,
// on the spot and beside everything else held, when the panel closes. A new
// scene lets the previous one's pictures go at once (Draw).
constexpr int64_t kPictureKeepNs = 30'000'000'000;
constexpr size_t kLineCacheBytes = 4u << 20;     // drawn text lines kept, at most

SDL_Color ToSdl(Color c) {
    auto u = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {u(c.r), u(c.g), u(c.b), u(c.a)};
}

SDL_FPoint Pt(Vec2 p) { return {p.x, p.y}; }

SDL_Rect Pixels(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.w)),
            static_cast<int>(std::ceil(r.h))};
}

// The command's own clip, inside the region being redrawn when there is one.
void SetClip(SDL_Renderer* r, const DrawCommand& c, const Rect* region) {
    if (!c.clipped && !region) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    Rect clip = c.clipped ? c.clip : *region;
    if (c.clipped && region) clip = clip.Intersect(*region);
    SDL_Rect rect = Pixels(clip);
    SDL_RenderSetClipRect(r, &rect);
}

// Narrows a copy of `src` onto `dst` to the part inside the clip, whole
// source pixels kept, so that a large picture drawn into a small clip is
// scaled only where it shows (SDL's software renderer otherwise stretches
// the whole picture into a scratch surface first). False when none shows.
bool VisiblePart(SDL_Renderer* r, SDL_Rect& src, SDL_FRect& dst) {
    if (!SDL_RenderIsClipEnabled(r) || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    const float sx = dst.w / src.w, sy = dst.h / src.h;  // screen pixels per source pixel
    const float x0 = std::max(dst.x, float(clip.x)), y0 = std::max(dst.y, float(clip.y));
    const float x1 = std::min(dst.x + dst.w, float(clip.x + clip.w)), y1 = std::min(dst.y + dst.h, float(clip.y + clip.h));
    if (x1 <= x0 || y1 <= y0) return false;
    // Source pixels under the visible part, one more each side for filtering.
    const int s0x = std::max(0, int(std::floor((x0 - dst.x) / sx)) - 1);
    const int s0y = std::max(0, int(std::floor((y0 - dst.y) / sy)) - 1);
    const int s1x = std::min(src.w, int(std::ceil((x1 - dst.x) / sx)) + 1);
    const int s1y = std::min(src.h, int(std::ceil((y1 - dst.y) / sy)) + 1);
    dst = {dst.x + s0x * sx, dst.y + s0y * sy, (s1x - s0x) * sx, (s1y - s0y) * sy};
    src = {src.x + s0x, src.y + s0y, s1x - s0x, s1y - s0y};
    return true;
}

// Draws the quad `local` (in the command's local space) with texture
// coordinates u0..u1, v0..v1.
void Quad(SDL_Renderer* r, SDL_Texture* tex, const Affine& m, Rect local, SDL_Color color, float u0 = 0,
          float v0 = 0, float u1 = 1, float v1 = 1) {
    // Upright quads (nearly everything) take the plain copy path: it is
    // faster and SDL's software renderer handles it robustly; only turned
    // ones (the spinning icon) go through the triangle path.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        Vec2 p0 = m.Apply({local.x, local.y}), p1 = m.Apply({local.x + local.w, local.y + local.h});
        SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        if (!tex) {
            SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(r, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        SDL_Rect src{static_cast<int>(u0 * tw), static_cast<int>(v0 * th), static_cast<int>((u1 - u0) * tw),
                     static_cast<int>((v1 - v0) * th)};
        if (!VisiblePart(r, src, dst)) return;
        SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(tex, color.a);
        SDL_RenderCopyF(r, tex, &src, &dst);
        return;
    }
    SDL_Vertex v[4];
    Vec2 corners[4] = {{local.x, local.y}, {local.x + local.w, local.y}, {local.x, local.y + local.h},
                       {local.x + local.w, local.y + local.h}};
    float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) v[i] = {Pt(m.Apply(corners[i])), color, {us[i], vs[i]}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(r, tex, v, 4, idx, 6);
}
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer)
    : SdlDrawer(renderer, FontLocator::FindJapaneseFont(false), FontLocator::FindJapaneseFont(true)) {}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, FontFace regular, FontFace bold)
    : renderer_(renderer), face_(std::move(regular)), boldFace_(std::move(bold)) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("TTF_Init: ") + TTF_GetError());
    if (face_.path.empty())
        Log::Error("No Japanese font found (the game expects fonts-noto-cjk): text will not be drawn");
    if (boldFace_.path.empty()) boldFace_ = face_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlDrawer::~SdlDrawer() {
    {
        std::lock_guard lock(decodeMutex_);
        stopDecoding_ = true;
        decodeQueue_.clear();
    }
    decodeWake_.notify_all();
    if (decoder_.joinable()) decoder_.join();
    SDL_FreeSurface(ready_);
    ForgetTextures();
    for (SizedFont& f : fonts_)
        if (f.font) TTF_CloseFont(f.font);
}

void SdlDrawer::ForgetTextures() {
    for (auto& [file, picture] : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    pictures_.clear();
    for (auto& [key, line] : lines_) SDL_DestroyTexture(line.texture);
    lines_.clear();
    lineBytes_ = 0;
}

void SdlDrawer::Preload(const std::string& file) {
    preloaded_.insert(file);
    if (std::find(preloadsAsked_.begin(), preloadsAsked_.end(), file) == preloadsAsked_.end())
        preloadsAsked_.push_back(file);
}

void SdlDrawer::StartPreloads() {
    if (preloadsAsked_.empty()) return;
    std::vector<std::string> asked = std::move(preloadsAsked_);
    preloadsAsked_.clear();
    // The frame just drawn is the loading screen's: whatever it did not show
    // belongs to the screen left behind. Letting it go now keeps the next
    // screen's pictures from piling on it.
    DropPicturesNotListedNow(asked, false);
    DropTextNotDrawnNow();
#ifdef ZV_NO_THREADS
    return;  // no decoding thread to hand them to: each picture is decoded when first drawn
#endif
    {
        std::lock_guard lock(decodeMutex_);
        for (std::string& file : asked) {
            if (pictures_.count(file) || file == decoding_ || (ready_ && file == readyFile_) ||
                std::find(decodeQueue_.begin(), decodeQueue_.end(), file) != decodeQueue_.end())
                continue;
            decodeQueue_.push_back(std::move(file));
        }
        if (decodeQueue_.empty()) return;
        if (!decoder_.joinable()) decoder_ = std::thread([this] { DecodeLoop(); });
    }
    decodeWake_.notify_all();
}

void SdlDrawer::DecodeLoop() {
    std::unique_lock lock(decodeMutex_);
    while (true) {
        // One decoded picture at a time: the next waits until this one is a texture.
        decodeWake_.wait(lock, [this] { return stopDecoding_ || (!decodeQueue_.empty() && !ready_); });
        if (stopDecoding_) return;
        decoding_ = std::move(decodeQueue_.front());
        decodeQueue_.pop_front();
        lock.unlock();
        // Any file may be asked for here, not only a probed sprite's.
        SDL_Surface* surface = PictureFitsLimits(decoding_) ? IMG_Load(decoding_.c_str()) : nullptr;
        lock.lock();
        // A picture that fails here is tried again, and its error logged, where it is drawn.
        if (surface) {
            ready_ = surface;
            readyFile_ = decoding_;
        }
        decoding_.clear();
        decodeWake_.notify_all();
    }
}

void SdlDrawer::DropPicturesNotListedNow(const std::vector<std::string>& keep, bool keepAwaited) {
    std::erase_if(pictures_, [&](auto& p) {
        if (p.second.lastListed >= frame_ || (keepAwaited && p.second.awaitingDraw)) return false;
        if (std::find(keep.begin(), keep.end(), p.first) != keep.end()) return false;
        if (p.second.texture) SDL_DestroyTexture(p.second.texture);
        return true;
    });
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void SdlDrawer::DropTextNotDrawnNow() {
    std::erase_if(lines_, [&](auto& l) {
        if (l.second.lastUse >= frame_) return false;
        lineBytes_ -= LineBytes(l.second);
        SDL_DestroyTexture(l.second.texture);
        return true;
    });
    std::erase_if(wrapped_, [&](const auto& w) { return w.second.lastUse < frame_; });
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void SdlDrawer::AdoptPreloaded() {
    SDL_Surface* surface = nullptr;
    std::string file;
    {
        std::lock_guard lock(decodeMutex_);
        if (!ready_) return;
        surface = std::exchange(ready_, nullptr);
        file = std::move(readyFile_);
    }
    decodeWake_.notify_all();
    if (!pictures_.count(file)) {
        SDL_Texture* tex = Upload(surface);
        if (tex) pictures_[file] = {tex, frame_, true, false, nowNs_};
    }
    SDL_FreeSurface(surface);
}

void SdlDrawer::FinishPreloads() {
    StartPreloads();
    while (true) {
        {
            std::unique_lock lock(decodeMutex_);
            decodeWake_.wait(lock, [this] { return ready_ || (decodeQueue_.empty() && decoding_.empty()); });
            if (!ready_) return;
        }
        AdoptPreloaded();
    }
}

std::vector<std::string> SdlDrawer::HeldPictures() const {
    std::vector<std::string> held;
    for (const auto& [file, picture] : pictures_)
        if (picture.texture) held.push_back(file);
    return held;
}

SDL_Texture* SdlDrawer::Upload(SDL_Surface* surface) {
    // SDL_CreateTextureFromSurface converts a picture whose format the
    // renderer lacks (every RGB one) into a whole copy first, then copies
    // that into the texture: for a case's picture 15 MB more at the moment
    // memory peaks. A software texture is a plain surface that can be
    // locked, so the pixels are converted straight into it.
    SDL_PixelFormat* from = surface->format;
    SDL_RendererInfo info{};
    if (software_ && !from->palette && !SDL_HasColorKey(surface) && SDL_GetRendererInfo(renderer_, &info) == 0) {
        // The format SDL_CreateTextureFromSurface would choose: the picture's
        // own, or the renderer's first with the same need for alpha.
        const bool alpha = from->Amask != 0;
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        for (Uint32 i = 0; i < info.num_texture_formats && format == SDL_PIXELFORMAT_UNKNOWN; ++i)
            if (info.texture_formats[i] == from->format) format = from->format;
        for (Uint32 i = 0; i < info.num_texture_formats && format == SDL_PIXELFORMAT_UNKNOWN; ++i)
            if (!SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i]) &&
                SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) == alpha)
                format = info.texture_formats[i];
        SDL_Texture* tex = format == SDL_PIXELFORMAT_UNKNOWN
                               ? nullptr
                               : SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        void* pixels = nullptr;
        int pitch = 0;
        if (tex && SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0) {
            const bool ok = SDL_ConvertPixels(surface->w, surface->h, from->format, surface->pixels, surface->pitch,
                                              format, pixels, pitch) == 0;
            SDL_UnlockTexture(tex);
            if (ok) {
                if (alpha) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
                return tex;
            }
        }
        if (tex) SDL_DestroyTexture(tex);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

SDL_Surface* SdlDrawer::ShrunkToFit(SDL_Surface* surface, float drawnW, float drawnH) {
    // Items and portraits are painted larger than any card shows them: held
    // at the size drawn they take a fraction of the memory and look the same.
    const float scale = std::max(drawnW / float(surface->w), drawnH / float(surface->h));
    if (!(scale > 0) || scale >= 0.9f) return nullptr;
    const int w = std::max(1, int(std::ceil(surface->w * scale))), h = std::max(1, int(std::ceil(surface->h * scale)));
    // Stretching wants 32-bit pixels; an opaque picture stays opaque, so that
    // it is copied rather than blended.
    const Uint32 format = surface->format->Amask || surface->format->palette || SDL_HasColorKey(surface)
                              ? SDL_PIXELFORMAT_ARGB8888
                              : SDL_PIXELFORMAT_RGB888;
    SDL_Surface* whole = SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_Surface* shrunk = whole ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format) : nullptr;
    if (shrunk && SDL_SoftStretchLinear(whole, nullptr, shrunk, nullptr) != 0) {
        SDL_FreeSurface(shrunk);
        shrunk = nullptr;
    }
    SDL_FreeSurface(whole);
    return shrunk;
}

SDL_Texture* SdlDrawer::Picture(const std::string& file, float drawnW, float drawnH) {
    auto it = pictures_.find(file);
    if (it != pictures_.end()) {
        PictureTexture& held = it->second;
        int w = 0, h = 0;
        if (!held.shrunk || !held.texture || SDL_QueryTexture(held.texture, nullptr, nullptr, &w, &h) != 0 ||
            (drawnW <= w + 1 && drawnH <= h + 1))
            return held.texture;
        // Drawn larger than held: decoded again, with room for a swell or a
        // zoom that grows it a little more.
        SDL_DestroyTexture(held.texture);
        pictures_.erase(it);
        drawnW *= 1.25f;
        drawnH *= 1.25f;
    }
    SDL_Surface* surface = nullptr;
    {
        // Asked for before the worker got to it: decoded here, now, and
        // never twice (waiting for the worker when it is on this very file).
        std::unique_lock lock(decodeMutex_);
        std::erase(decodeQueue_, file);
        decodeWake_.wait(lock, [&] { return decoding_ != file; });
        if (ready_ && readyFile_ == file) surface = std::exchange(ready_, nullptr);
    }
    if (surface) decodeWake_.notify_all();
    // A sprite's file passed the size limit when Assets probed it.
    if (!surface) {
        surface = IMG_Load(file.c_str());
        if (!surface) Log::Error("Picture " + file + " could not be decoded: " + IMG_GetError());
    }
    // However it comes (the worker not there yet, or no worker at all), a
    // preloaded picture is held whole.
    SDL_Surface* shrunk = surface && !preloaded_.count(file) ? ShrunkToFit(surface, drawnW, drawnH) : nullptr;
    SDL_Texture* tex = surface ? Upload(shrunk ? shrunk : surface) : nullptr;
    SDL_FreeSurface(shrunk);
    SDL_FreeSurface(surface);
    pictures_[file] = {tex, frame_, false, shrunk != nullptr, nowNs_};
    return tex;
}

TTF_Font* SdlDrawer::Font(int pixels, bool bold) {
    // One open face per weight, set to the size asked for: every open face
    // of a CJK font costs a megabyte or two of tables, and drawn lines are
    // cached as textures anyway, so a size change is rarely felt.
    pixels = std::clamp(pixels, 4, 400);
    SizedFont& sized = fonts_[bold ? 1 : 0];
    if (!sized.font && !sized.failed) {
        const FontFace& f = bold ? boldFace_ : face_;
        sized.font = f.path.empty() ? nullptr : TTF_OpenFontIndex(f.path.c_str(), pixels, f.faceIndex);
        sized.failed = !sized.font;
        sized.pixels = pixels;
        // A damaged font file would otherwise leave every text blank without a word.
        if (!sized.font && !f.path.empty())
            Log::Error("Font " + f.path + " cannot be opened (" + TTF_GetError() + "): text will not be drawn");
        if (sized.font && bold && boldFace_.path == face_.path) TTF_SetFontStyle(sized.font, TTF_STYLE_BOLD);
    }
    if (sized.font && sized.pixels != pixels && TTF_SetFontSize(sized.font, pixels) == 0) sized.pixels = pixels;
    return sized.font;
}

float SdlDrawer::MeasureText(std::string_view utf8, int pixels, bool bold) {
    TTF_Font* font = Font(pixels, bold);
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    return static_cast<float>(w);
}

SDL_Texture* SdlDrawer::Line(const std::string& text, int pixels, bool bold, int& w, int& h) {
    auto key = std::make_tuple(text, pixels, bold);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUse = frame_;
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* font = Font(pixels, bold);
    if (!font || text.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    const LineTexture& line = lines_[key] = {tex, w, h, frame_};
    lineBytes_ += LineBytes(line);
    return tex;
}

const std::vector<std::string>& SdlDrawer::Wrapped(const std::string& text, float boxW, int pixels, bool bold,
                                                    TTF_Font* font) {
    auto key = std::make_tuple(text, boxW, pixels, bold);
    if (auto it = wrapped_.find(key); it != wrapped_.end()) {
        it->second.lastUse = frame_;
        return it->second.lines;
    }
    std::vector<std::string> lines = text::BreakLines(text, boxW, [&](std::string_view s) {
        int w = 0, h = 0;
        std::string run(s);
        TTF_SizeUTF8(font, run.c_str(), &w, &h);
        return static_cast<float>(w);
    });
    WrappedText& entry = wrapped_[key];
    entry = {std::move(lines), frame_};
    return entry.lines;
}

void SdlDrawer::Draw(const DrawList& list, const std::vector<Rect>* regions) {
    ++frame_;
    nowNs_ = list.timeNs;
    AdoptPreloaded();
    // A picture stays while the screen shows it, drawn in this frame or not.
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Image && c.sprite.file)
            if (auto it = pictures_.find(*c.sprite.file); it != pictures_.end()) {
                it->second.lastListed = frame_;
                it->second.lastListedNs = nowNs_;
                it->second.awaitingDraw = false;
            }
    // A new scene: the pictures the previous one showed go before this
    // frame decodes its own, or the two scenes' pictures would be held at
    // once (within a scene, a picture off screen is kept a while, to be
    // shown again without decoding it anew).
    const bool newScene = list.scene != scene_;
    scene_ = list.scene;
    if (newScene) DropPicturesNotListedNow(preloadsAsked_, true);
    if (regions)
        for (const Rect& region : *regions) DrawCommands(list, &region);
    else
        DrawCommands(list, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (newScene) DropTextNotDrawnNow();
    // Forget wrapped texts and text lines not drawn for a while so the caches
    // stay small.
    if (wrapped_.size() > 200) std::erase_if(wrapped_, [&](const auto& entry) { return frame_ - entry.second.lastUse > 30; });
    TrimLines();
    // Pictures turned away from go after a while of game time (not of
    // frames, which a fast-forwarded run takes fewer of).
    DropPicturesNotListedSince(nowNs_ - kPictureKeepNs);
    StartPreloads();
}

void SdlDrawer::TrimLines() {
    // A drawn line is a texture as wide as its text: a few hundred of them
    // weigh tens of megabytes. Over the budget, the longest unused go first.
    if (lineBytes_ <= kLineCacheBytes) return;
    std::vector<decltype(lines_)::iterator> byAge;
    for (auto it = lines_.begin(); it != lines_.end(); ++it)
        if (it->second.lastUse < frame_) byAge.push_back(it);
    std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : byAge) {
        if (lineBytes_ <= kLineCacheBytes / 2) break;
        lineBytes_ -= LineBytes(it->second);
        SDL_DestroyTexture(it->second.texture);
        lines_.erase(it);
    }
}

void SdlDrawer::DropPicturesNotListedSince(int64_t timeNs) {
    std::erase_if(pictures_, [timeNs](auto& p) {
        if (p.second.lastListedNs >= timeNs || p.second.awaitingDraw) return false;
        if (p.second.texture) SDL_DestroyTexture(p.second.texture);
        return true;
    });
}

void SdlDrawer::DrawCommands(const DrawList& list, const Rect* region) {
    SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    if (region) {
        // SDL_RenderClear ignores the clip: fill just the region instead.
        SDL_Rect r = Pixels(*region);
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    for (const DrawCommand& c : list.commands) {
        if (region) {
            Rect touched = CommandBounds(c).Intersect(*region);
            if (touched.w <= 0 || touched.h <= 0) continue;
        }
        SetClip(renderer_, c, region);
        switch (c.kind) {
            case DrawCommand::Kind::Rect: DrawRect(c); break;
            case DrawCommand::Kind::Image: DrawImage(c); break;
            case DrawCommand::Kind::Text: DrawText(c); break;
        }

    }
}

void SdlDrawer::DrawRect(const DrawCommand& c) {
    SDL_Color col = ToSdl(c.color);
    if (c.cornerRadius <= 0) {
        Quad(renderer_, nullptr, c.toScreen, c.rect, col);
        return;
    }
    // A rounded rectangle as a fan around its centre.
    float r = std::min({c.cornerRadius, c.rect.w / 2, c.rect.h / 2});
    std::vector<SDL_Vertex> v;
    Vec2 center{c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2};
    v.push_back({Pt(c.toScreen.Apply(center)), col, {0, 0}});
    const Vec2 corners[4] = {{c.rect.x + c.rect.w - r, c.rect.y + r}, {c.rect.x + r, c.rect.y + r},
                             {c.rect.x + r, c.rect.y + c.rect.h - r}, {c.rect.x + c.rect.w - r, c.rect.y + c.rect.h - r}};
    const int steps = 8;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= steps; ++i) {
            float a = (k * 90.f + i * 90.f / steps) * 3.14159265f / 180.f;
            Vec2 p{corners[k].x + r * std::cos(a), corners[k].y - r * std::sin(a)};
            v.push_back({Pt(c.toScreen.Apply(p)), col, {0, 0}});
        }
    std::vector<int> idx;
    int n = static_cast<int>(v.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i == n ? 1 : i + 1);
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void SdlDrawer::DrawImage(const DrawCommand& c) {
    Rect r = c.rect;
    if (c.preserveAspect && c.sprite.width > 0 && c.sprite.height > 0) {
        float aspect = float(c.sprite.width) / float(c.sprite.height);
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r.x += (r.w - w) / 2;
            r.w = w;
        } else {
            float h = r.w / aspect;
            r.y += (r.h - h) / 2;
            r.h = h;
        }
    }
    SDL_Texture* tex = Picture(*c.sprite.file, r.w * c.toScreen.ScaleX(), r.h * c.toScreen.ScaleY());
    if (!tex) return;
    Quad(renderer_, tex, c.toScreen, r, ToSdl(c.color));
}

void SdlDrawer::DrawText(const DrawCommand& c) {
    float scale = c.toScreen.ScaleY();
    int pixels = static_cast<int>(std::lround(c.fontSize * scale));
    TTF_Font* font = Font(pixels, c.bold);
    if (!font || scale <= 0) return;
    float boxW = c.rect.w * c.toScreen.ScaleX();
    std::vector<std::string> unwrapped;
    if (!c.wrap) {
        size_t start = 0;
        for (size_t nl; (nl = c.text.find('\n', start)) != std::string::npos; start = nl + 1)
            unwrapped.push_back(c.text.substr(start, nl - start));
        unwrapped.push_back(c.text.substr(start));
    }
    // Stays valid for this call: the cache only drops entries after drawing.
    const std::vector<std::string>& lines = c.wrap ? Wrapped(c.text, boxW, pixels, c.bold, font) : unwrapped;
    // Lay out in screen pixels along the command's axes, then map back into
    // local units so that turned or scaled text follows its element.
    float lineH = c.fontSize * c.lineSpacing;
    float total = lineH * static_cast<float>(lines.size());
    float y = c.rect.y;
    if (c.vAlign == VAlign::Middle) y += (c.rect.h - total) / 2;
    if (c.vAlign == VAlign::Bottom) y += c.rect.h - total;
    SDL_Color col = ToSdl(c.color);
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        SDL_Texture* tex = Line(line, pixels, c.bold, w, h);
        if (tex) {
            float lw = w / scale, lh = h / scale;
            float x = c.rect.x;
            if (c.hAlign == HAlign::Center) x += (c.rect.w - lw) / 2;
            if (c.hAlign == HAlign::Right) x += c.rect.w - lw;
            float ly = y + (lineH - lh) / 2;
            Quad(renderer_, tex, c.toScreen, {x, ly, lw, lh}, col);
        }
        y += lineH;
    }
}

}  // namespace engine
