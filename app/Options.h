#pragma once
// The command line of the desktop game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Options {
    int width = 450, height = 800;  // window size in pixels (9:16)
    std::string dataDir;            // progress folder; empty: the per-user default
    std::string assetDir;           // asset folder; empty: found next to the program
    bool dev = false;               // development run
    bool softwareRenderer = false;
    bool hidden = false;
    int quitAfterFrames = 0;        // 0: run until the window closes
    double quitAfterSeconds = 0;    // real seconds; 0: no limit
    std::string screenshot;         // PNG written when the run ends (with quitAfterFrames)
    bool reportFirstFrame = false;  // print first_frame_ms (process start to first present)
    std::string contactServer;      // contact form's server (scheme and host); empty: the setting
    bool autoplay = false;          // testing: the game plays itself (AutoPilot)
    uint64_t autoplaySeed = 1;      // testing: the AutoPilot's choices
    double speed = 1;               // testing: game time runs this many times real time
    int openCase = 0;               // testing: open this case (1–40) after the splash; 0: the title
    bool help = false;
    std::string error;              // set when the command line is wrong
};

/// The longest --quit-after-seconds: far beyond any run, and small enough
/// that its nanoseconds fit a 64-bit count.
inline constexpr double kMaxQuitAfterSeconds = 10'000'000;

/// Reads the command line (argv is not kept). Every value is read whole and
/// range-checked; the first mistake is described in `error` and parsing stops.
/// The contact server comes from --contact-server, else from
/// $ZELVANTIS_CONTACT_SERVER, and must pass CheckContactServer.
Options ParseOptions(int argc, char** argv);
/// Empty when url may serve as the contact server: https://host[:port][/path],
/// or http:// for a loopback host only (127.x.x.x, localhost, [::1]), since
/// the player's message must not cross a network in the clear. Otherwise
/// what is wrong, for the player.
std::string CheckContactServer(std::string_view url);
const char* UsageText();
/// The per-user folder for progress: $XDG_DATA_HOME/zelvantis when that is
/// an absolute path, else ~/.local/share/zelvantis (never with a doubled
/// slash); a development run uses "zelvantis-dev" instead.
std::string DefaultDataDir(bool dev);
