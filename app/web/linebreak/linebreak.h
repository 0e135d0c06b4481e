/* The part of libunibreak's interface the line breaker uses, for the browser
 * build, where libunibreak is not available: a stand-in with simple rules
 * (see linebreak.c). Kinsoku and the phrase breaks are applied on top by
 * engine/text/BreakOpportunities.cpp, as with the real library. */
#ifndef ZV_WEB_LINEBREAK_H
#define ZV_WEB_LINEBREAK_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t utf32_t;

#define LINEBREAK_MUSTBREAK 0
#define LINEBREAK_ALLOWBREAK 1
#define LINEBREAK_NOBREAK 2
#define LINEBREAK_INSIDEACHAR 3

void init_linebreak(void);

/* For each of the `len` code points of `s`, whether a line may end after it
 * (LINEBREAK_ALLOWBREAK) or not (LINEBREAK_NOBREAK); the last one gets
 * LINEBREAK_MUSTBREAK, as the end of the text. `lang` is not read. */
void set_linebreaks_utf32(const utf32_t* s, size_t len, const char* lang, char* brks);

#ifdef __cplusplus
}
#endif

#endif
