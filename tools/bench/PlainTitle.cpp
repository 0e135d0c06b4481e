// plain-title: the yardstick the game's start, idle and quit are measured
// against. A title screen written the naive way with SDL2 alone: a window,
// a full-window picture, a Japanese title and three buttons in one font, an
// Ogg track on loop, then a loop that waits for events. Nothing is tuned:
// default hints, an accelerated renderer with vsync, the mixer's usual buffer.
//
// Usage: plain-title PICTURE FONT TRACK.ogg [--size WxH] [--silent]
//   Prints "first_frame_ms N" after its first presented frame; quits on the
//   window's close or SIGTERM/SIGINT (SDL turns them into SDL_QUIT).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Milliseconds since this process started, from the kernel's own record.
double MsSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string f;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && fields >> f; ++i)
        if (i == 22) start = std::stoull(f);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec * 1e-9 - start / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

SDL_Texture* TextTexture(SDL_Renderer* r, TTF_Font* font, const char* utf8, SDL_Color color, int* w, int* h) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8, color);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    *w = s->w;
    *h = s->h;
    SDL_FreeSurface(s);
    return t;
}

struct Label {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: plain-title PICTURE FONT TRACK.ogg [--size WxH] [--silent]\n");
        return 2;
    }
    int width = 720, height = 1280;
    bool silent = false;
    for (int i = 4; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
        } else if (!std::strcmp(argv[i], "--silent")) {
            silent = true;
        } else {
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "plain-title: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Window* window = SDL_CreateWindow("plain-title", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!window || !renderer) {
        std::fprintf(stderr, "plain-title: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    TTF_Font* font = TTF_OpenFont(argv[2], 40);
    if (!picture || !font) {
        std::fprintf(stderr, "plain-title: could not load the picture or the font\n");
        return 1;
    }
    const SDL_Color gold{222, 190, 120, 255}, white{245, 240, 230, 255};
    Label title, buttons[3];
    title.texture = TextTexture(renderer, font, "四十の事件ファイル", gold, &title.w, &title.h);
    const char* words[3] = {"スタート", "設定", "お問い合わせ"};
    for (int i = 0; i < 3; ++i) buttons[i].texture = TextTexture(renderer, font, words[i], white, &buttons[i].w, &buttons[i].h);

    Mix_Music* music = nullptr;
    if (!silent && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {
        music = Mix_LoadMUS(argv[3]);
        if (music) Mix_PlayMusic(music, -1);
    }

    auto draw = [&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_Rect t{(w - title.w) / 2, h / 4, title.w, title.h};
        SDL_RenderCopy(renderer, title.texture, nullptr, &t);
        for (int i = 0; i < 3; ++i) {
            SDL_Rect box{w / 4, h / 2 + i * 140, w / 2, 100};
            SDL_SetRenderDrawColor(renderer, 120, 30, 40, 255);
            SDL_RenderFillRect(renderer, &box);
            SDL_Rect label{box.x + (box.w - buttons[i].w) / 2, box.y + (box.h - buttons[i].h) / 2, buttons[i].w,
                           buttons[i].h};
            SDL_RenderCopy(renderer, buttons[i].texture, nullptr, &label);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderPresent(renderer);
    };
    draw();
    std::printf("first_frame_ms %.1f\n", MsSinceProcessStart());
    std::fflush(stdout);

    bool running = true;
    SDL_Event e;
    while (running && SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        if (e.type == SDL_WINDOWEVENT) draw();
    }
    if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
