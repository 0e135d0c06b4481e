#pragma once
// Draws the UI's draw list with an SDL renderer: pictures decoded on first
// use (SDL_image) and kept, text shaped with SDL_ttf in a Japanese font and
// wrapped by the engine's line breaker. Used by both backends: the window's
// hardware renderer and the headless software renderer.
#include <SDL.h>
#include <SDL_ttf.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/backends/common/FontLocator.h"
#include "engine/ui/DrawList.h"

namespace engine {

class SdlDrawer {
public:
    /// Draws with `renderer`, which the caller owns and keeps alive longer.
    explicit SdlDrawer(SDL_Renderer* renderer);
    /// The same with the fonts given rather than looked up (an empty path:
    /// none). A font that cannot be opened logs one error line.
    SdlDrawer(SDL_Renderer* renderer, FontFace regular, FontFace bold);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    /// Clears the target and draws the list (the caller presents). With
    /// `regions` (screen pixels, apart from each other), clears and draws
    /// only inside them, leaving the target's other pixels as the last frame
    /// left them.
    void Draw(const DrawList& list, const std::vector<Rect>* regions = nullptr);
    /// Drops every cached texture (after the renderer lost them, or to save memory).
    void ForgetTextures();
    /// Decodes `file` on a worker thread, so that its first drawing only
    /// uploads it. Safe to call again for the same file.
    void Preload(const std::string& file);
    /// False when no Japanese font could be opened (text is then not drawn).
    bool HasFont() const { return !face_.path.empty(); }
    /// Width in pixels of one line of text as DrawText sets it (0 without a font).
    float MeasureText(std::string_view utf8, int pixels, bool bold);

private:
    SDL_Texture* Picture(const std::string& file);
    TTF_Font* Font(int pixels, bool bold);
    SDL_Texture* Line(const std::string& text, int pixels, bool bold, int& w, int& h);
    void DrawCommands(const DrawList& list, const Rect* region);
    void DrawImage(const DrawCommand& c);
    void DrawRect(const DrawCommand& c);
    void DrawText(const DrawCommand& c);

    SDL_Renderer* renderer_;
    FontFace face_;
    FontFace boldFace_;
    struct PictureTexture {
        SDL_Texture* texture = nullptr;  // null: the file could not be decoded
        uint64_t lastListed = 0;         // the last frame whose list showed it
    };
    std::map<std::string, PictureTexture> pictures_;
    void DropPicturesNotListedSince(uint64_t frame);
    void TrimLines();
    struct SizedFont {
        TTF_Font* font = nullptr;
        int pixels = 0;       // the size it is set to now
        bool failed = false;  // could not be opened: not tried again
    };
    SizedFont fonts_[2];  // regular, bold
    struct LineTexture {
        SDL_Texture* texture;
        int w, h;
        uint64_t lastUse;
    };
    std::map<std::tuple<std::string, int, bool>, LineTexture> lines_;
    // Wrapped texts by (text, box width in pixels, font pixels, bold): a
    // box that does not change is measured and broken once, not per frame.
    struct WrappedText {
        std::vector<std::string> lines;
        uint64_t lastUse;
    };
    std::map<std::tuple<std::string, float, int, bool>, WrappedText> wrapped_;
    const std::vector<std::string>& Wrapped(const std::string& text, float boxW, int pixels, bool bold,
                                            TTF_Font* font);
    uint64_t frame_ = 0;

    // Pictures decoded ahead of time by the worker (surfaces only: textures
    // belong to the render thread).
    void DecodeLoop();
    std::mutex decodeMutex_;
    std::condition_variable decodeWake_;
    std::deque<std::string> decodeQueue_;
    std::map<std::string, SDL_Surface*> decoded_;
    bool stopDecoding_ = false;
    std::thread decoder_;
};

}  // namespace engine
