/*
 * Turns the command line and a few environment variables into one Options value, and works out the
 * default progress folder. ParseOptions walks the arguments once, handing number texts to
 * ParseNumber and range checks, and leaves the first mistake as a message in the error field. The
 * contact server is settled after that walk, because the environment may supply it, and
 * CheckContactServer then judges the address whichever source it came from. Callers have to look
 * at the error field before relying on the other values.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/backends/common/WebAddress.h"

// The limits and defaults in this text are written by hand, so a change to the ranges in
// ParseOptions, to kMaxQuitAfterSeconds or to the defaults in Options has to be repeated here.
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
           "  --quit-after-frames N  quit after N frames, 1 or more (for tools and measurements)\n"
           "  --quit-after-seconds S  quit after S seconds of real time (0.001 to 10000000)\n"
           "  --screenshot FILE    when quitting by either, save the last frame as a PNG\n"
           "  --contact-server URL where the contact form posts: https://HOST[:PORT], or\n"
           "                       plain http for a loopback host only (e.g. http://127.0.0.1:8080);\n"
           "                       also $ZELVANTIS_CONTACT_SERVER\n"
           "Testing options:\n"
           "  --hidden             open no visible window\n"
           "  --autoplay SEED      the game plays itself, case after case, and reports on\n"
           "                       standard output (autoplay: started / stage NN / case-closed NN)\n"
           "  --speed X            game time runs X times real time (default 1; 0.1 to 50)\n"
           "  --open-case N        open case N (1 to 40) straight after the splash\n";
}

namespace {

// Whole-text numbers only: "12x", " 12", "+12", "" and out-of-range values fail.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12x" from_chars succeeds with 12 but stops at the x, so only the comparison with the
    // text's end refuses it. An unsigned Number also refuses "-1", as from_chars takes no minus
    // sign there.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars reads "inf" and "nan" as valid floating-point numbers.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// False for a missing value too, so a caller may dereference the optional once this has returned
// true.
bool InRange(std::optional<double> value, double low, double high) {
    return value && *value >= low && *value <= high;
}

// "WIDTHxHEIGHT", each a whole number from 160 to 8192.
bool ParseSize(std::string_view text, int& width, int& height) {
    // Splits at the first x: "450x800" gives 450 and 800, while "450x800x2" leaves "800x2" for the
    // height, which ParseNumber refuses.
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto w = ParseNumber<int>(text.substr(0, x));
    auto h = ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < 160 || *h < 160 || *w > 8192 || *h > 8192) return false;
    // Written only after both numbers have passed, so a refused text leaves the caller's size as
    // it was.
    width = *w;
    height = *h;
    return true;
}

bool IsLoopbackHost(std::string_view host) {
    // The IPv6 form is compared with its brackets, which CheckContactServer leaves on the host.
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four whole numbers.
    if (host.substr(0, 4) != "127.") return false;
    int parts = 0;
    for (size_t begin = 0; begin <= host.size(); ++parts) {
        size_t dot = std::min(host.find('.', begin), host.size());
        auto part = ParseNumber<int>(host.substr(begin, dot - begin));
        if (!part || *part > 255) return false;
        begin = dot + 1;
    }
    // Short forms such as "127.1" parse cleanly but stop at two parts, so they are refused.
    return parts == 4;
}

}  // namespace

std::string CheckContactServer(std::string_view url) {
    const std::string shown = "'" + std::string(url) + "'";
    // A web address first (scheme, a host, no space or control character),
    // as every address the game hands on must be; then what a server needs.
    if (!engine::IsWebAddress(url))
        return "the contact server " + shown + " is not a web address (https://HOST[:PORT], no spaces)";
    const bool https = url.substr(0, 8) == "https://";
    const bool http = url.substr(0, 7) == "http://";
    if (!https && !http) return "the contact server " + shown + " must start with https:// (in small letters)";
    std::string_view rest = url.substr(https ? 8 : 7);
    // Without a path find_first_of gives npos; the min turns that into the full length, so
    // authority takes all of rest and path is empty.
    size_t pathStart = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view path = rest.substr(pathStart);
    if (!path.empty() && (path[0] != '/' || path.find_first_of("?#") != std::string_view::npos))
        return "the contact server " + shown + " may have a path, but no query or fragment";
    if (authority.find('@') != std::string_view::npos)
        return "the contact server " + shown + " must not carry a user name or password";
    // The port, if any, follows the last ':' outside an IPv6 address's brackets.
    std::string_view host = authority;
    size_t colon = authority.rfind(':');
    // In "[::1]" a bracket follows the last colon, so that colon belongs to the address and there
    // is no port. In "[::1]:8080" none follows, so the port is 8080 and the host "[::1]".
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        auto port = ParseNumber<int>(authority.substr(colon + 1));
        // A colon with nothing after it fails here as well, since ParseNumber refuses empty text.
        if (!port || *port < 1 || *port > 65535) return "the contact server " + shown + " has a bad port";
        host = authority.substr(0, colon);
    }
    // Tested after the port is cut off, because an authority of ":8080" is not empty itself.
    if (host.empty()) return "the contact server " + shown + " has no host";
    if (http && !IsLoopbackHost(host))
        return "the contact server " + shown + " must use https (plain http only for 127.0.0.1 or localhost)";
    return {};
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. At the end of the line it sets the error and returns null, and the branches
        // below then store nothing.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 < argc) return argv[++i];
            o.error = std::string(name) + " needs a value";
            return nullptr;
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later mistake can still set the error; main looks
            // at help first and prints the usage either way.
            o.help = true;
        } else if (a == "--size") {
            if (const char* v = value("--size")) {
                if (!ParseSize(v, o.width, o.height))
                    o.error = std::string("--size wants WIDTHxHEIGHT in pixels from 160 to 8192, e.g. 450x800, not '") +
                              v + "'";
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
            if (const char* v = value("--contact-server")) {
                o.contactServer = v;
                // An empty address has to be an error here, since further down an empty
                // contactServer means the option was not given and lets the environment fill it
                // in.
                if (o.contactServer.empty()) o.error = "--contact-server wants an address, not ''";
            }
        } else if (a == "--quit-after-seconds") {
            if (const char* v = value("--quit-after-seconds")) {
                auto seconds = ParseNumber<double>(v);
                // The error text below prints the limit through a long, giving 10000000 without
                // the decimals that to_string adds to a double.
                if (InRange(seconds, 0.001, kMaxQuitAfterSeconds))
                    o.quitAfterSeconds = *seconds;
                else
                    o.error = std::string("--quit-after-seconds wants a number of seconds from 0.001 to ") +
                              std::to_string(static_cast<long>(kMaxQuitAfterSeconds)) + ", not '" + v + "'";
            }
        } else if (a == "--autoplay") {
            if (const char* v = value("--autoplay")) {
                auto seed = ParseNumber<uint64_t>(v);
                o.autoplay = true;
                if (seed)
                    o.autoplaySeed = *seed;
                else
                    o.error = std::string("--autoplay wants a seed (a whole number from 0), not '") + v + "'";
            }
        } else if (a == "--speed") {
            if (const char* v = value("--speed")) {
                auto speed = ParseNumber<double>(v);
                if (InRange(speed, 0.1, 50))
                    o.speed = *speed;
                else
                    o.error = std::string("--speed wants a factor from 0.1 to 50, not '") + v + "'";
            }
        } else if (a == "--open-case") {
            if (const char* v = value("--open-case")) {
                auto stage = ParseNumber<int>(v);
                // Case 0 is refused because openCase uses 0 for no case chosen.
                if (stage && *stage >= 1 && *stage <= 40)
                    o.openCase = *stage;
                else
                    o.error = std::string("--open-case wants a case number from 1 to 40, not '") + v + "'";
            }
        } else if (a == "--quit-after-frames") {
            if (const char* v = value("--quit-after-frames")) {
                auto frames = ParseNumber<int>(v);
                // Zero is refused because RunFrameLoop takes a count of 0 as no limit.
                if (frames && *frames >= 1)
                    o.quitAfterFrames = *frames;
                else
                    o.error = std::string("--quit-after-frames wants a whole number from 1, not '") + v + "'";
            }
        } else {
            o.error = "unknown option '" + std::string(a) + "'";
        }
        // Stopping at once keeps a later mistake from overwriting the first message.
        if (!o.error.empty()) break;
    }
    // The environment names the contact server only when the command line does not.
    if (o.error.empty() && o.contactServer.empty()) {
        if (const char* env = std::getenv("ZELVANTIS_CONTACT_SERVER"); env && *env) o.contactServer = env;
    }
    // Runs after both sources are settled, so a bad environment value fails like a bad option:
    // main prints the message and exits with 2.
    if (o.error.empty() && !o.contactServer.empty()) o.error = CheckContactServer(o.contactServer);
    return o;
}

namespace {

// base + "/" + rest with every run of slashes made one: HOME=/ must not give
// "//.local/...", which some readers take for a network path.
std::string JoinFolder(const std::string& base, const std::string& rest) {
    std::string joined;
    for (char c : base + "/" + rest) {
        // Compares with the last character kept, not the last one read, so a run of any length
        // shrinks to one slash: "/home/u//" joined with "x" gives "/home/u/x".
        if (c == '/' && !joined.empty() && joined.back() == '/') continue;
        joined += c;
    }
    return joined;
}

}  // namespace

std::string DefaultDataDir(bool dev) {
    // Chosen once for all three results below, so a development run keeps its own folder whichever
    // of them applies.
    const char* name = dev ? "zelvantis-dev" : "zelvantis";
    // The XDG rules: a relative XDG_DATA_HOME is invalid and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return JoinFolder(xdg, name);
    if (const char* home = std::getenv("HOME"); home && *home) return JoinFolder(home, std::string(".local/share/") + name);
    // With neither variable usable, progress goes into a folder under the current working
    // directory, so it depends on where the game was started.
    return std::string("./") + name;
}
