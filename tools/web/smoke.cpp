// The web toolchain's smoke program: not the game. It proves that the
// libraries built by scripts/web/build-libs.sh work together in a browser:
// an SDL window on the canvas, a PNG through SDL2_image, Japanese text through
// SDL2_ttf, an Ogg sound through SDL2_mixer once the page has been touched,
// and a counter in SQLite on IndexedDB that survives a reload.
//
// The page reads its state from `window.smoke` (see publish()):
//   ready   the save has been loaded and the first frame drawn
//   taps    the counter kept in SQLite
//   synced  every write so far has reached IndexedDB
//   sound   the tap sound is playing or has played
//   backs   Escape presses seen (the page's back gesture sends one)
//   pixels  the renderer's output size, "WxH" in device pixels
//   error   the first thing that failed, or ""
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int kWidth = 390;
constexpr int kHeight = 844;
constexpr const char* kSaveDir = "/save";
constexpr const char* kDbPath = "/save/smoke.db";

struct Smoke {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    TTF_Font* font = nullptr;
    Mix_Chunk* tap = nullptr;
    sqlite3* db = nullptr;
    int taps = 0;
    int backs = 0;
    bool loaded = false;  // the save has come back from IndexedDB
    bool audioOpen = false;
    bool soundPlayed = false;
    bool dirty = true;  // draw only when something changed
    bool drawnOnce = false;
    std::string error;
};

Smoke g;

void fail(const std::string& what) {
    SDL_Log("[smoke] %s", what.c_str());
    if (g.error.empty()) g.error = what;
}

// The page's side, in JavaScript (kept out of clang-format, which would
// split its operators).
// clang-format off
EM_JS(void, jsPublish, (int ready, int taps, int sound, int backs, int width, int height, const char* error), {
    // `synced` is kept by jsSaveToIndexedDb().
    const s = window.smoke || (window.smoke = { synced: true });
    s.ready = !!ready;
    s.taps = taps;
    s.sound = !!sound;
    s.backs = backs;
    s.pixels = width + 'x' + height;
    s.error = UTF8ToString(error);
    if (s.ready && window.ZvShell) window.ZvShell.started();  // the worker may download now
});

// Writes the in-memory file system's /save back to IndexedDB. A browser
// stores asynchronously: `synced` turns true only once the data is there.
EM_JS(void, jsSaveToIndexedDb, (), {
    const s = window.smoke || (window.smoke = {});
    s.synced = false;
    s.pendingSyncs = (s.pendingSyncs || 0) + 1;
    FS.syncfs(false, function(err) {
        if (err) console.error('[smoke] saving to IndexedDB failed: ' + err);
        if (--s.pendingSyncs === 0) s.synced = !err;
    });
});

// Mounts IndexedDB at `dir` and loads it; calls smoke_save_loaded() when done.
EM_JS(void, jsMountSave, (const char* dir), {
    const path = UTF8ToString(dir);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(err) {
        if (err) console.error('[smoke] loading from IndexedDB failed: ' + err);
        Module.ccall('smoke_save_loaded', null, [], []);
    });
});
// clang-format on

void publish() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(g.renderer, &width, &height);
    jsPublish(g.loaded && g.drawnOnce, g.taps, g.soundPlayed, g.backs, width, height, g.error.c_str());
}

bool exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(g.db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        fail(std::string("sqlite: ") + (message ? message : "?"));
        sqlite3_free(message);
        return false;
    }
    return true;
}

void openSave() {
    if (sqlite3_open(kDbPath, &g.db) != SQLITE_OK) {
        fail(std::string("sqlite open: ") + sqlite3_errmsg(g.db));
        return;
    }
    // One file, no journal beside it: what IndexedDB keeps is always whole.
    exec("PRAGMA journal_mode=MEMORY");
    exec("CREATE TABLE IF NOT EXISTS kv (k TEXT PRIMARY KEY, v INTEGER NOT NULL)");
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(g.db, "SELECT v FROM kv WHERE k='taps'", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        g.taps = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
}

void storeTaps() {
    const std::string sql =
        "INSERT INTO kv(k, v) VALUES('taps', " + std::to_string(g.taps) + ") ON CONFLICT(k) DO UPDATE SET v=excluded.v";
    if (exec(sql.c_str())) jsSaveToIndexedDb();
}

// Browsers let sound start only after the page has been touched.
void startSoundOnFirstTouch() {
    if (!g.audioOpen) {
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            fail(std::string("Mix_OpenAudio: ") + Mix_GetError());
            return;
        }
        g.audioOpen = true;
        g.tap = Mix_LoadWAV("/assets/tap.ogg");
        if (!g.tap) fail(std::string("Mix_LoadWAV: ") + Mix_GetError());
    }
    if (g.tap && Mix_PlayChannel(-1, g.tap, 0) >= 0) g.soundPlayed = true;
}

void onTap() {
    if (!g.loaded) return;
    startSoundOnFirstTouch();
    ++g.taps;
    storeTaps();
    g.dirty = true;
}

// Draws `text` wrapped to the window's width from `y`; returns where the next
// paragraph starts.
int drawText(const std::string& text, int y, SDL_Color color) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(g.font, text.c_str(), color, kWidth - 40);
    if (!surface) {
        fail(std::string("TTF_Render: ") + TTF_GetError());
        return y;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(g.renderer, surface);
    const SDL_Rect at{20, y, surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_RenderCopy(g.renderer, texture, nullptr, &at);
    SDL_DestroyTexture(texture);
    return y + at.h + 16;
}

void draw() {
    SDL_SetRenderDrawColor(g.renderer, 24, 22, 30, 255);
    SDL_RenderClear(g.renderer);
    if (g.picture) {
        const SDL_Rect at{20, 20, kWidth - 40, kWidth - 40};
        SDL_RenderCopy(g.renderer, g.picture, nullptr, &at);
    }
    const SDL_Color ink{240, 236, 226, 255};
    int y = drawText("事件現場を調べよう。証拠品は四つある。", kWidth, ink);
    y = drawText(g.loaded ? "タップした回数：" + std::to_string(g.taps) + "回" : "読み込み中…", y, ink);
    drawText(g.soundPlayed ? "音：再生しました" : "画面をタップすると音が鳴ります", y, ink);
    SDL_RenderPresent(g.renderer);
    g.drawnOnce = true;
}

void frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_FINGERDOWN:
                onTap();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which != SDL_TOUCH_MOUSEID) onTap();
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    ++g.backs;
                    g.dirty = true;
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) g.dirty = true;  // rotated
                break;
            default:
                break;
        }
    }
    if (g.dirty) {
        g.dirty = false;
        draw();
        publish();
    }
}

}  // namespace

// Called from JavaScript once IndexedDB has filled /save.
extern "C" EMSCRIPTEN_KEEPALIVE void smoke_save_loaded() {
    openSave();
    g.loaded = true;
    g.dirty = true;
}

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) fail(SDL_GetError());
    // Touches arrive as fingers; keep them from arriving twice as mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Resizable and high-DPI: the canvas follows the page's stage (the screen
    // less its safe areas) at the device's pixel ratio; the drawing keeps its
    // 390 x 844 layout, scaled to fit.
    g.window = SDL_CreateWindow("smoke", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!g.renderer) fail(std::string("SDL_CreateRenderer: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(g.renderer, kWidth, kHeight);
    if (IMG_Init(IMG_INIT_PNG) == 0) fail(std::string("IMG_Init: ") + IMG_GetError());
    g.picture = IMG_LoadTexture(g.renderer, "/assets/picture.png");
    if (!g.picture) fail(std::string("IMG_LoadTexture: ") + IMG_GetError());
    if (TTF_Init() != 0) fail(std::string("TTF_Init: ") + TTF_GetError());
    g.font = TTF_OpenFont("/assets/font.otf", 20);
    if (!g.font) fail(std::string("TTF_OpenFont: ") + TTF_GetError());

    jsMountSave(kSaveDir);
    emscripten_set_main_loop(frame, 0, 1);
}
