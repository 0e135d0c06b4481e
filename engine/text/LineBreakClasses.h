#pragma once
// The Unicode line break class of every code point, from a table generated
// at build time out of the Unicode Character Database (LineBreak.txt and
// friends, by tools/unicode/gen_line_break_table.py).
#include <cstdint>

namespace engine::text {

/// Line break classes as the Unicode data names them, already resolved for
/// Japanese text: ambiguous characters (AI) read as ID, conditional Japanese
/// starters (CJ) as NS, complex-context letters (SA) as AL or CM, and
/// surrogates and unassigned code points (SG, XX) as AL. The generator lists
/// the same order.
enum class LineBreakClass : std::uint8_t {
    BK, CR, LF, NL, SP, ZW, ZWJ, CM, WJ, GL, BA, BB, B2, HY, CB,
    CL, CP, EX, IN, NS, OP, QU, IS, NU, PO, PR, SY, AL, EB, EM,
    H2, H3, HL, ID, JL, JV, JT, RI, AK, AP, AS, VF, VI,
};

/// What the pair rules need to know about one code point.
struct LineBreakProperties {
    LineBreakClass lineBreak = LineBreakClass::AL;
    /// East Asian Width is F, W or H: such brackets take part in no
    /// letter-bracket joining (（ after a word may start a line).
    bool wide = false;
    /// An unassigned code point in a pictographic block: an emoji that a
    /// later version may define, kept with a following skin tone modifier.
    bool unassignedPictographic = false;
};

/// The properties of c; a value beyond U+10FFFF reads as U+FFFD.
LineBreakProperties LineBreakPropertiesOf(char32_t c);

}  // namespace engine::text
