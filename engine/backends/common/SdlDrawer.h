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
#include <set>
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
    /// Decodes `file` on a worker thread, one picture at a time, so that its
    /// first drawing finds it ready. Decoding begins after the next Draw,
    /// once the pictures and text lines that frame did not show are let go:
    /// called as a loading screen opens, the previous screen's textures go
    /// before the next screen's pictures come. A preloaded picture is kept
    /// until it is first drawn, however long that takes. Safe to call again
    /// for the same file.
    void Preload(const std::string& file);
    /// Blocks until every picture asked for by Preload is decoded and held
    /// (or has failed). For tests and measurements: the game never waits.
    void FinishPreloads();
    /// The files whose pictures are held as textures now, sorted by name.
    std::vector<std::string> HeldPictures() const;
    /// False when no Japanese font could be opened (text is then not drawn).
    bool HasFont() const { return !face_.path.empty(); }
    /// Width in pixels of one line of text as DrawText sets it (0 without a font).
    float MeasureText(std::string_view utf8, int pixels, bool bold);

private:
    // The texture of `file`, drawn `drawnW` x `drawnH` screen pixels. A
    // picture decoded here is scaled down to the size it is drawn, and decoded
    // anew should it be drawn larger later; a preloaded one stays whole.
    SDL_Texture* Picture(const std::string& file, float drawnW, float drawnH);
    static SDL_Surface* ShrunkToFit(SDL_Surface* surface, float drawnW, float drawnH);
    // A picture's texture (scaled smoothly) from its decoded surface, which
    // stays the caller's.
    SDL_Texture* Upload(SDL_Surface* surface);
    TTF_Font* Font(int pixels, bool bold);
    SDL_Texture* Line(const std::string& text, int pixels, bool bold, int& w, int& h);
    void DrawCommands(const DrawList& list, const Rect* region);
    void DrawImage(const DrawCommand& c);
    void DrawRect(const DrawCommand& c);
    void DrawText(const DrawCommand& c);

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer: textures are plain surfaces
    FontFace face_;
    FontFace boldFace_;
    struct PictureTexture {
        SDL_Texture* texture = nullptr;  // null: the file could not be decoded
        uint64_t lastListed = 0;         // the last frame whose list showed it
        bool awaitingDraw = false;       // preloaded and not drawn yet: kept until it is
        bool shrunk = false;             // smaller than its file: decoded anew when drawn larger
        int64_t lastListedNs = 0;        // the clock of that frame (DrawList::timeNs)
    };
    std::map<std::string, PictureTexture> pictures_;
    void DropPicturesNotListedSince(int64_t timeNs);
    // Lets go of the pictures this frame does not list but `keep` (and, with
    // `keepAwaited`, those preloaded and not shown yet), or of the lines and
    // wrapped texts it did not draw, and gives the freed heap back.
    void DropPicturesNotListedNow(const std::vector<std::string>& keep, bool keepAwaited);
    void DropTextNotDrawnNow();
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
    size_t lineBytes_ = 0;  // the pixels of every texture in lines_
    static size_t LineBytes(const LineTexture& line) { return size_t(line.w) * size_t(line.h) * 4; }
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
    int64_t nowNs_ = 0;   // the clock of the list being drawn
    uint64_t scene_ = 0;  // the scene load of the last list drawn

    // Pictures decoded ahead of time by the worker, one at a time: it hands
    // over one surface and waits until the render thread (which alone makes
    // textures) has turned it into a texture and freed it, so that no more
    // than one decoded picture is ever alive beside the textures.
    void StartPreloads();
    void AdoptPreloaded();
    void DecodeLoop();
    std::vector<std::string> preloadsAsked_;  // render thread: asked since the last Draw
    std::set<std::string> preloaded_;          // every file ever preloaded: held whole, as it may be zoomed
    mutable std::mutex decodeMutex_;
    std::condition_variable decodeWake_;       // the worker may go on, or has handed over
    std::deque<std::string> decodeQueue_;      // guarded: waiting for the worker
    std::string decoding_;                     // guarded: the file the worker decodes now
    std::string readyFile_;                    // guarded: the file of `ready_`
    SDL_Surface* ready_ = nullptr;             // guarded: decoded, waiting for its texture
    bool stopDecoding_ = false;
    std::thread decoder_;
};

}  // namespace engine
