/*
 * Forwards each paragraph to the one breaker that ZV_LINE_BREAKER_TABLE selects at compile time.
 */
#include "engine/text/UnicodeBreaks.h"

namespace engine::text {

std::vector<UnicodeBreak> FindUnicodeBreaks(std::u32string_view paragraph) {
#if ZV_LINE_BREAKER_TABLE
    return FindUnicodeBreaksByTable(paragraph);
#else
    return FindUnicodeBreaksByLibunibreak(paragraph);
#endif
}

}  // namespace engine::text
