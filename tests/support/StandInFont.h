#pragma once
// A stand-in for the font where only the line breaker's own work matters
// (its tests, its fuzzer, the bench): monospaced, ASCII 0.5 wide and every
// other character (kana, kanji, full-width punctuation, U+FFFD) 1.0.
#include <string_view>

namespace test {

inline float StandInWidth(std::string_view utf8) {
    float width = 0;
    for (const char byte : utf8) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80)
            width += 0.5f;
        else if ((b & 0xC0) != 0x80)
            width += 1.0f;  // a lead byte starts one wide character
    }
    return width;
}

}  // namespace test
