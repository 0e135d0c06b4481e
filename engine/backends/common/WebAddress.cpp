/*
 * Judges an address by its text alone, without resolving it; AllowOpening logs only the refusals.
 */
#include "engine/backends/common/WebAddress.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// `prefix` must be lower case, as only `text` is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    for (char c : url) {
        // Without the cast, UTF-8 bytes would be negative where char is signed and be refused as
        // control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    return true;
}

bool AllowOpening(std::string_view url) {
    if (IsWebAddress(url)) return true;
    Log::Error("OpenURL refused an address that is not http or https (" + std::to_string(url.size()) + " bytes)");
    return false;
}

}  // namespace engine
