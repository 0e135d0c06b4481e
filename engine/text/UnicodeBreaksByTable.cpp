#include "engine/text/LineBreakClasses.h"
#include "engine/text/UnicodeBreaks.h"

#include <cstddef>
#include <initializer_list>

namespace engine::text {
namespace {

using C = LineBreakClass;

bool In(C c, std::initializer_list<C> set) {
    for (C member : set) {
        if (c == member) return true;
    }
    return false;
}

// A character with the combining marks and joiners that attach to it: they
// take its class and the rules never part them (LB9). What the rules look
// back on is kept per unit, so that every gap is decided in constant time.
struct Unit {
    std::size_t last = 0;  // index of the unit's last code point
    C lineBreak = C::AL;
    LineBreakProperties base;
    char32_t baseChar = 0;
    bool endsWithJoiner = false;  // the last code point is U+200D
    C beforeSpaces = C::SP;       // the class before the spaces that end here (SP: none)
    bool inNumber = false;        // ends a run of NU, SY, IS holding a digit (LB25)
    std::size_t indicators = 0;   // regional indicators in a row ending here
};

std::vector<Unit> UnitsOf(std::u32string_view paragraph) {
    std::vector<Unit> units;
    units.reserve(paragraph.size());
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const LineBreakProperties properties = LineBreakPropertiesOf(paragraph[i]);
        const C lineBreak = properties.lineBreak;
        const bool mark = lineBreak == C::CM || lineBreak == C::ZWJ;
        if (mark && !units.empty() && !In(units.back().lineBreak, {C::BK, C::CR, C::LF, C::NL, C::SP, C::ZW})) {
            units.back().last = i;
            units.back().endsWithJoiner = lineBreak == C::ZWJ;
            continue;
        }
        Unit unit;
        unit.last = i;
        unit.lineBreak = mark ? C::AL : lineBreak;  // a mark with nothing to attach to (LB10)
        unit.base = properties;
        unit.baseChar = paragraph[i];
        unit.endsWithJoiner = lineBreak == C::ZWJ;
        units.push_back(unit);
    }
    for (std::size_t u = 0; u < units.size(); ++u) {
        Unit& unit = units[u];
        const Unit* previous = u > 0 ? &units[u - 1] : nullptr;
        unit.beforeSpaces = unit.lineBreak != C::SP ? unit.lineBreak : previous ? previous->beforeSpaces : C::SP;
        unit.inNumber = unit.lineBreak == C::NU ||
                        (In(unit.lineBreak, {C::SY, C::IS}) && previous != nullptr && previous->inNumber);
        unit.indicators = unit.lineBreak == C::RI ? (previous ? previous->indicators : 0) + 1 : 0;
    }
    return units;
}

bool IsAksaraBase(const Unit& unit) {
    return unit.lineBreak == C::AK || unit.lineBreak == C::AS || unit.baseChar == 0x25CC;
}

// The rules for the gap between units[u] and units[u + 1], in their order.
UnicodeBreak Decide(const std::vector<Unit>& units, std::size_t u) {
    const Unit& before = units[u];
    const Unit& after = units[u + 1];
    const C a = before.lineBreak;
    const C b = after.lineBreak;
    constexpr UnicodeBreak kKeep = UnicodeBreak::Prohibited;
    constexpr UnicodeBreak kBreak = UnicodeBreak::Allowed;

    // LB4-LB8a: hard line endings, spaces and zero width characters.
    if (a == C::BK) return UnicodeBreak::Mandatory;
    if (a == C::CR && b == C::LF) return kKeep;
    if (In(a, {C::CR, C::LF, C::NL})) return UnicodeBreak::Mandatory;
    if (In(b, {C::BK, C::CR, C::LF, C::NL, C::SP, C::ZW})) return kKeep;
    if (before.beforeSpaces == C::ZW) return kBreak;
    if (before.endsWithJoiner) return kKeep;
    // LB11-LB17: glue, closing punctuation, and what spaces do not undo.
    if (a == C::WJ || b == C::WJ || a == C::GL) return kKeep;
    if (b == C::GL && !In(a, {C::SP, C::BA, C::HY})) return kKeep;
    if (In(b, {C::CL, C::CP, C::EX, C::IS, C::SY})) return kKeep;
    const C c = before.beforeSpaces;
    if (c == C::OP) return kKeep;
    if (b == C::OP && c == C::QU) return kKeep;
    if (b == C::NS && In(c, {C::CL, C::CP})) return kKeep;
    if (b == C::B2 && c == C::B2) return kKeep;
    if (a == C::SP) return kBreak;
    // LB19-LB22: quotes, contingent breaks, hyphens and nonstarters.
    if (a == C::QU || b == C::QU) return kKeep;
    if (a == C::CB || b == C::CB) return kBreak;
    if (In(b, {C::BA, C::HY, C::NS}) || a == C::BB) return kKeep;
    if (In(a, {C::HY, C::BA}) && u > 0 && units[u - 1].lineBreak == C::HL) return kKeep;
    if (a == C::SY && b == C::HL) return kKeep;
    if (b == C::IN) return kKeep;
    // LB23-LB25: letters, numbers, prefixes and postfixes ($12.50, 100%).
    const bool letterA = In(a, {C::AL, C::HL});
    const bool letterB = In(b, {C::AL, C::HL});
    if ((letterA && b == C::NU) || (a == C::NU && letterB)) return kKeep;
    if (a == C::PR && In(b, {C::ID, C::EB, C::EM})) return kKeep;
    if (In(a, {C::ID, C::EB, C::EM}) && b == C::PO) return kKeep;
    if ((In(a, {C::PR, C::PO}) && letterB) || (letterA && In(b, {C::PR, C::PO}))) return kKeep;
    // Numbers: the regular expression of the rules' numeric tailoring, and
    // with it the plain pairs of the untailored rule, so that a number after
    // a stop or a slash stays whole too (ver.1.2, FILE.01, 1/2).
    if (In(a, {C::CL, C::CP, C::NU}) && In(b, {C::PO, C::PR})) return kKeep;
    if (In(a, {C::PO, C::PR}) && In(b, {C::OP, C::NU})) return kKeep;
    if (In(a, {C::HY, C::IS, C::NU, C::SY}) && b == C::NU) return kKeep;
    const bool numberFollows = u + 2 < units.size() && units[u + 2].lineBreak == C::NU;
    if (In(a, {C::PR, C::PO}) && (b == C::NU || (In(b, {C::OP, C::HY}) && numberFollows))) return kKeep;
    if (In(a, {C::OP, C::HY}) && b == C::NU) return kKeep;
    if (In(b, {C::NU, C::SY, C::IS, C::CL, C::CP}) && before.inNumber) return kKeep;
    if (In(b, {C::PO, C::PR})) {
        const bool closed = In(a, {C::CL, C::CP});
        if (closed ? u > 0 && units[u - 1].inNumber : before.inNumber) return kKeep;
    }
    // LB26-LB27: Korean syllable blocks.
    if (a == C::JL && In(b, {C::JL, C::JV, C::H2, C::H3})) return kKeep;
    if (In(a, {C::JV, C::H2}) && In(b, {C::JV, C::JT})) return kKeep;
    if (In(a, {C::JT, C::H3}) && b == C::JT) return kKeep;
    const bool koreanA = In(a, {C::JL, C::JV, C::JT, C::H2, C::H3});
    const bool koreanB = In(b, {C::JL, C::JV, C::JT, C::H2, C::H3});
    if ((koreanA && b == C::PO) || (a == C::PR && koreanB)) return kKeep;
    // LB28-LB29: letters stay together, and with a stop inside (e.g.).
    if (letterA && letterB) return kKeep;
    if (a == C::AP && IsAksaraBase(after)) return kKeep;
    if (IsAksaraBase(before) && In(b, {C::VF, C::VI})) return kKeep;
    if (a == C::VI && u > 0 && IsAksaraBase(units[u - 1]) && (b == C::AK || after.baseChar == 0x25CC)) {
        return kKeep;
    }
    if (IsAksaraBase(before) && IsAksaraBase(after) && u + 2 < units.size() && units[u + 2].lineBreak == C::VF) {
        return kKeep;
    }
    if (a == C::IS && letterB) return kKeep;
    // LB30: a narrow bracket joins the word it touches; a full width one does not.
    if (In(a, {C::AL, C::HL, C::NU}) && b == C::OP && !after.base.wide) return kKeep;
    if (a == C::CP && !before.base.wide && In(b, {C::AL, C::HL, C::NU})) return kKeep;
    // LB30a-LB30b: flags are pairs of indicators; skin tones stay on their emoji.
    if (a == C::RI && b == C::RI && before.indicators % 2 == 1) return kKeep;
    if (b == C::EM && (a == C::EB || before.base.unassignedPictographic)) return kKeep;
    return kBreak;  // LB31
}

}  // namespace

std::vector<UnicodeBreak> FindUnicodeBreaksByTable(std::u32string_view paragraph) {
    std::vector<UnicodeBreak> verdicts(paragraph.size(), UnicodeBreak::Prohibited);
    if (paragraph.empty()) return verdicts;
    const std::vector<Unit> units = UnitsOf(paragraph);
    for (std::size_t u = 0; u + 1 < units.size(); ++u) verdicts[units[u].last] = Decide(units, u);
    verdicts.back() = UnicodeBreak::Mandatory;
    return verdicts;
}

}  // namespace engine::text
