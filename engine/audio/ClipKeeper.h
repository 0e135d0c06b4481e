#pragma once
// How long an audio backend holds a clip it has loaded (decoded, converted
// or mapped): while it sounds, and for kClipKeepNs of game time after it last
// did, so that a tap heard again and again is loaded once, while the sound
// of a wrong answer, or the title's music once a case plays, does not stay
// for the rest of the run. A clip let go is loaded again, at once, when it
// is next asked for.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Game time a clip is held after it last sounded.
inline constexpr int64_t kClipKeepNs = 10'000'000'000;

/// The backend's record of which clips it holds, by file. Main thread only.
class ClipKeeper {
public:
    /// Notes that `file` is held and sounds (or is about to) at `nowNs`.
    void Heard(const std::string& file, int64_t nowNs) { lastHeard_[file] = nowNs; }
    /// True while `file` is held.
    bool Holds(const std::string& file) const { return lastHeard_.count(file) != 0; }
    /// The files that did not sound for kClipKeepNs before `nowNs`: forgotten
    /// here, the caller frees what it loaded for them.
    std::vector<std::string> TakeUnheard(int64_t nowNs);
    /// Forgets every file (the caller freed what it held).
    void Clear() { lastHeard_.clear(); }

private:
    std::map<std::string, int64_t> lastHeard_;
};

}  // namespace engine
