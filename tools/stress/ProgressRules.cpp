/*
 * Judges a snapshot of stored progress and returns its findings as text. One pass sends each key
 * to the first branch that matches its shape, and a key that fits none is itself reported. Checks
 * across keys follow, then the comparison with an earlier snapshot if given. Nothing stops at the
 * first finding, so one call reports them all.
 */
#include "ProgressRules.h"

#include <cstdio>

#include "data/Const.h"

namespace stress {

namespace {

// The two-digit number that ends `key` after `prefix`, or -1.
int Number(const std::string& key, std::string_view prefix, size_t& at) {
    if (key.compare(0, prefix.size(), prefix) != 0) return -1;
    at = prefix.size();
    // The length test comes first so that both digit reads stay inside the key.
    if (key.size() < at + 2 || !isdigit(static_cast<unsigned char>(key[at])) ||
        !isdigit(static_cast<unsigned char>(key[at + 1])))
        return -1;
    int n = (key[at] - '0') * 10 + (key[at + 1] - '0');
    at += 2;
    return n;
}

std::string Bad(const std::string& key, int value, const char* why) {
    return key + "=" + std::to_string(value) + " (" + why + ")";
}

}  // namespace

std::vector<std::string> CheckProgress(const Values& now, const Values* before) {
    std::vector<std::string> out;
    for (const auto& [key, value] : now) {
        size_t at = 0;
        // Requiring the key to end after the digits lets longer keys fall through to the later
        // branches. A key ending in 07 may hold 0 or 7.
        if (int s = Number(key, Const::STAGE_CLEAR_KEY, at); s >= 1 && s <= 40 && at == key.size()) {
            if (value != 0 && value != s) out.push_back(Bad(key, value, "a clear holds its stage number"));
        } else if (int s = Number(key, Const::STAGE_GET_ITEM, at); s >= 1 && s <= 40) {
            std::string rest = key.substr(at);
            // After the stage number, only the item part and 00 to 03 may follow.
            bool item = rest.size() == Const::ITEM_PART.size() + 2 && rest.compare(0, Const::ITEM_PART.size(), Const::ITEM_PART) == 0 &&
                        rest[rest.size() - 2] == '0' && rest.back() >= '0' && rest.back() <= '3';
            if (!item) out.push_back(Bad(key, value, "not a key the game writes"));
            else if (value != 0 && value != 1) out.push_back(Bad(key, value, "an item is found (1) or not (0)"));
        } else if (int s = Number(key, Const::STAGE_YOUGI_WATCH, at); s >= 1 && s <= 40 && at == key.size()) {
            if (value != 0 && value != 1) out.push_back(Bad(key, value, "the suspect list is opened (1) or not (0)"));
        } else if (key == Const::TUTORIAL_PLAY || key == Const::ALL_CLEAR || key == Const::CLEAR_REVIEW) {
            // Even a stored 0 is reported here; an unset flag has no key.
            if (value != 1) out.push_back(Bad(key, value, "a flag the game sets to 1 only"));
        } else if (key == Const::SOUND_CONFIG) {
            if (value != 0 && value != 1) out.push_back(Bad(key, value, "sound on (0) or off (1)"));
        } else {
            out.push_back(Bad(key, value, "not a key the game writes"));
        }
    }
    auto get = [](const Values& v, const std::string& k) {
        auto it = v.find(k);
        // A missing key reads as 0, so a deleted flag counts as reset below.
        return it == v.end() ? 0 : it->second;
    };
    if (get(now, std::string(Const::ALL_CLEAR)) == 1 && get(now, Const::ClearKey(40)) != 40)
        out.push_back("ALL_CLEAR=1 without stage 40 cleared");
    if (before) {
        for (const auto& [key, value] : *before) {
            bool oneWay = key.rfind(Const::STAGE_CLEAR_KEY, 0) == 0 || key == Const::TUTORIAL_PLAY ||
                          key == Const::ALL_CLEAR || key == Const::CLEAR_REVIEW;
            // An earlier 0 may still change, but a clear going from 7 to 0 is reported.
            if (oneWay && value != 0 && get(now, key) != value)
                out.push_back(key + " went from " + std::to_string(value) + " to " + std::to_string(get(now, key)));
        }
    }
    return out;
}

}  // namespace stress
