/* A stand-in for libunibreak's line breaking in the browser build. Enough of
 * the Unicode rules for the game's text, which is Japanese with some Latin:
 *   - a line may end after a space, never before one;
 *   - a line may end between two characters when either is wide (CJK
 *     ideographs, kana, full-width forms and punctuation): which of those
 *     gaps are allowed is then the caller's kinsoku and phrase rules;
 *   - a run of letters, digits and narrow punctuation stays whole, except
 *     after a hyphen or a slash followed by a letter or digit. */
#include "linebreak.h"

static int is_space(utf32_t c) { return c == 0x20 || c == 0x3000 || c == 0x09; }

static int is_wide(utf32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
           (c >= 0x20000 && c <= 0x3FFFD) || c == 0x2026 || c == 0x2025 || c == 0x2014 || c == 0x2015;
}

static int is_alnum(utf32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F);
}

void init_linebreak(void) {}

void set_linebreaks_utf32(const utf32_t* s, size_t len, const char* lang, char* brks) {
    (void)lang;
    for (size_t i = 0; i < len; ++i) {
        if (i + 1 == len) {
            brks[i] = LINEBREAK_MUSTBREAK;
            break;
        }
        const utf32_t a = s[i], b = s[i + 1];
        int allow;
        if (is_space(b))
            allow = 0;
        else if (is_space(a))
            allow = 1;
        else if (is_wide(a) || is_wide(b))
            allow = 1;
        else
            allow = (a == '-' || a == '/') && is_alnum(b) && i > 0 && is_alnum(s[i - 1]);
        brks[i] = allow ? LINEBREAK_ALLOWBREAK : LINEBREAK_NOBREAK;
    }
}
