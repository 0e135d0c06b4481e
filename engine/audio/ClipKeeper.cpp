/*
 * Walks the record once, erasing expired entries as it goes; a clip last heard exactly kClipKeepNs
 * ago already counts as expired.
 */
#include "engine/audio/ClipKeeper.h"

namespace engine {

std::vector<std::string> ClipKeeper::TakeUnheard(int64_t nowNs) {
    std::vector<std::string> unheard;
    for (auto it = lastHeard_.begin(); it != lastHeard_.end();) {
        if (nowNs - it->second >= kClipKeepNs) {
            unheard.push_back(it->first);
            it = lastHeard_.erase(it);
        } else {
            ++it;
        }
    }
    return unheard;
}

}  // namespace engine
