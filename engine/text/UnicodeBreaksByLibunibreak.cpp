#include "engine/text/UnicodeBreaks.h"

#include <linebreak.h>

#include <mutex>

namespace engine::text {
namespace {

constexpr bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

}  // namespace

std::vector<UnicodeBreak> FindUnicodeBreaksByLibunibreak(std::u32string_view paragraph) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { init_linebreak(); });

    const std::size_t count = paragraph.size();
    std::vector<UnicodeBreak> verdicts(count, UnicodeBreak::Prohibited);
    if (count == 0) return verdicts;
    // This libunibreak fails an assertion (an abort) on two inputs: U+FFFF,
    // which it reads as the end of the text, and the regional indicators
    // of flag emoji, whose class its rule table lacks. They go in as
    // characters that break the same way: U+FFFD, and an ideograph, with
    // the pairing of the indicators (two make one flag) restored below.
    std::vector<utf32_t> units(paragraph.begin(), paragraph.end());
    for (utf32_t& unit : units) {
        if (unit == 0xFFFF) unit = 0xFFFD;
        if (IsRegionalIndicator(unit)) unit = 0x4E00;
    }
    std::vector<char> breaks(count);
    set_linebreaks_utf32(units.data(), count, "ja", breaks.data());
    std::size_t indicatorsInRun = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (breaks[i] == LINEBREAK_MUSTBREAK) verdicts[i] = UnicodeBreak::Mandatory;
        if (breaks[i] == LINEBREAK_ALLOWBREAK) verdicts[i] = UnicodeBreak::Allowed;
        indicatorsInRun = IsRegionalIndicator(paragraph[i]) ? indicatorsInRun + 1 : 0;
        if (indicatorsInRun % 2 == 1 && i + 1 < count && IsRegionalIndicator(paragraph[i + 1])) {
            verdicts[i] = UnicodeBreak::Prohibited;
        }
    }
    verdicts[count - 1] = UnicodeBreak::Mandatory;
    return verdicts;
}

}  // namespace engine::text
