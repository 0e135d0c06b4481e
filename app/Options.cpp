#include "Options.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

const char* UsageText() {
    return "Usage: zelvantis [options]\n"
           "  --help               show this help and exit\n"
           "  --size WxH           window size in pixels (default 450x800)\n"
           "  --data DIR           folder for the saved progress\n"
           "                       (default $XDG_DATA_HOME/zelvantis or ~/.local/share/zelvantis)\n"
           "  --dev                development run: the first twenty-five cases open, the debug\n"
           "                       log is on, and progress lives in its own folder\n"
           "                       (zelvantis-dev), never in the player's\n"
           "  --assets DIR         folder with the game's pictures and sounds\n"
           "  --software-renderer  draw with SDL's software renderer\n"
           "  --quit-after-frames N  quit after N frames (for tools and measurements)\n"
           "  --quit-after-seconds S  quit after S seconds of real time\n"
           "  --screenshot FILE    when quitting by either, save the last frame as a PNG\n"
           "  --contact-server URL where the contact form posts (scheme and host, e.g.\n"
           "                       http://127.0.0.1:8080); also $ZELVANTIS_CONTACT_SERVER\n"
           "Testing options:\n"
           "  --hidden             open no visible window\n"
           "  --autoplay SEED      the game plays itself, case after case, and reports on\n"
           "                       standard output (autoplay: started / stage NN / case-closed NN)\n"
           "  --speed X            game time runs X times real time (default 1; 0.1 to 50)\n"
           "  --open-case N        open case N (1 to 40) straight after the splash\n";
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 < argc) return argv[++i];
            o.error = std::string(name) + " needs a value";
            return nullptr;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--size") {
            if (const char* v = value("--size")) {
                int w = 0, h = 0;
                if (std::sscanf(v, "%dx%d", &w, &h) == 2 && w >= 160 && h >= 160 && w <= 8192 && h <= 8192) {
                    o.width = w;
                    o.height = h;
                } else {
                    o.error = std::string("--size wants WIDTHxHEIGHT in pixels, e.g. 450x800, not '") + v + "'";
                }
            }
        } else if (a == "--data") {
            if (const char* v = value("--data")) o.dataDir = v;
        } else if (a == "--assets") {
            if (const char* v = value("--assets")) o.assetDir = v;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--software-renderer") {
            o.softwareRenderer = true;
        } else if (a == "--hidden") {
            o.hidden = true;
        } else if (a == "--report-first-frame") {
            o.reportFirstFrame = true;
        } else if (a == "--screenshot") {
            if (const char* v = value("--screenshot")) o.screenshot = v;
        } else if (a == "--contact-server") {
            if (const char* v = value("--contact-server")) o.contactServer = v;
        } else if (a == "--quit-after-seconds") {
            if (const char* v = value("--quit-after-seconds")) o.quitAfterSeconds = std::atof(v);
        } else if (a == "--autoplay") {
            if (const char* v = value("--autoplay")) {
                char* end = nullptr;
                o.autoplaySeed = std::strtoull(v, &end, 10);
                o.autoplay = true;
                if (!*v || *end) o.error = std::string("--autoplay wants a seed (a whole number), not '") + v + "'";
            }
        } else if (a == "--speed") {
            if (const char* v = value("--speed")) {
                char* end = nullptr;
                o.speed = std::strtod(v, &end);
                if (!*v || *end || !(o.speed >= 0.1 && o.speed <= 50))
                    o.error = std::string("--speed wants a factor from 0.1 to 50, not '") + v + "'";
            }
        } else if (a == "--open-case") {
            if (const char* v = value("--open-case")) {
                char* end = nullptr;
                long n = std::strtol(v, &end, 10);
                if (!*v || *end || n < 1 || n > 40)
                    o.error = std::string("--open-case wants a case number from 1 to 40, not '") + v + "'";
                else
                    o.openCase = static_cast<int>(n);
            }
        } else if (a == "--quit-after-frames") {
            if (const char* v = value("--quit-after-frames")) o.quitAfterFrames = std::atoi(v);
        } else {
            o.error = "unknown option '" + std::string(a) + "'";
        }
        if (!o.error.empty()) break;
    }
    return o;
}

std::string DefaultDataDir(bool dev) {
    const char* name = dev ? "zelvantis-dev" : "zelvantis";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + name;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + name;
    return std::string("./") + name;
}
