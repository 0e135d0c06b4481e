#include "engine/text/LineBreak.h"

#include "engine/text/BreakOpportunities.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <utility>

namespace engine::text {
namespace {

// Strict kinsoku: characters that may not begin a wrapped line. Closing
// brackets and punctuation, the prolonged sound mark, iteration marks and
// small kana (full- and half-width). The ASCII ones are already kept by the
// Unicode rules; listing them also steers the forced cut of long runs.
constexpr std::u32string_view kNoLineStart =
    U"。、，．・：；？！ー」』）】〉》〕〙〗］｝｠〞〟’”‼⁇⁈⁉"
    U"ゝゞ々ヽヾ〻゠"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡､｣･ｧｨｩｪｫｬｭｮｯｰ"
    U")]},.:;?!";

// Characters that may not end a wrapped line: opening brackets and quotes.
constexpr std::u32string_view kNoLineEnd = U"「『（【〈《〔〘〖［｛｟〝‘“｢([{";

constexpr char32_t kReplacement = 0xFFFD;

// A paragraph's last line this short (in characters) is pulled up.
constexpr std::size_t kShortLastLine = 2;

// Source line ends: LF, CR, VT, FF, NEL, LINE and PARAGRAPH SEPARATOR.
bool IsNewline(char32_t c) {
    return c == 0x0A || c == 0x0D || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

// Code points that belong to the character before them (combining marks,
// the kana voicing marks, variation selectors, ZWJ, skin tones). A forced cut
// never separates them from it.
bool IsAttachedToPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           c == 0x3099 || c == 0x309A || c == 0x200D;
}

// Reads one code point at utf8[pos] and advances pos past it. An invalid or
// truncated sequence (overlong, surrogate, above U+10FFFF) yields U+FFFD and
// consumes a single byte, so decoding resynchronises on the next one.
char32_t DecodeOne(std::string_view utf8, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    if (utf8.size() - pos < length) {
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return value;
}

// The input as code points, with a cleaned copy (valid UTF-8) to measure and
// cut from. Index i of the offset tables is where code point i starts; the
// extra last entry is the end of the text.
struct DecodedText {
    std::u32string codePoints;
    std::string clean;
    std::vector<std::size_t> sourceOffsets;
    std::vector<std::size_t> cleanOffsets;
};

DecodedText Decode(std::string_view utf8) {
    DecodedText text;
    text.clean.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        text.sourceOffsets.push_back(pos);
        text.cleanOffsets.push_back(text.clean.size());
        const char32_t c = DecodeOne(utf8, pos);
        text.codePoints += c;
        AppendUtf8(text.clean, c);
    }
    text.sourceOffsets.push_back(utf8.size());
    text.cleanOffsets.push_back(text.clean.size());
    return text;
}

// Wraps one source line (code points [first, last), no newline inside) and
// appends its lines.
class ParagraphWrapper {
public:
    ParagraphWrapper(const DecodedText& text, float maxWidth, const MeasureFunction& measure)
        : text_(text), maxWidth_(maxWidth), measure_(measure) {}

    void Wrap(std::size_t first, std::size_t last, std::vector<BrokenLine>& lines) {
        if (first == last) {
            lines.push_back(MakeLine(first, first));
            return;
        }
        first_ = first;
        last_ = last;
        strengths_ = FindBreakOpportunities(std::u32string_view(text_.codePoints).substr(first, last - first));
        std::vector<LineSpan> spans;
        std::size_t lineStart = first;
        while (true) {
            if (!spans.empty()) lineStart = SkipSpaces(lineStart);
            if (lineStart >= last) break;
            const std::size_t lineEnd = FindLineEnd(lineStart);
            spans.push_back({lineStart, lineEnd});
            lineStart = lineEnd;
        }
        AvoidShortLastLine(spans);
        for (const LineSpan& span : spans) {
            lines.push_back(MakeLine(span.begin, TrimSpaces(span.begin, span.end)));
        }
    }

private:
    char32_t At(std::size_t i) const { return text_.codePoints[i]; }

    // One wrapped line: code points [begin, end), spaces at the start
    // already skipped, those at the end not yet trimmed.
    struct LineSpan {
        std::size_t begin;
        std::size_t end;
    };

    BreakStrength StrengthAfter(std::size_t i) const { return strengths_[i - first_]; }

    // End (exclusive, before trimming) of the line that starts at lineStart:
    // the last break between phrases that still fits. A phrase wider than
    // the whole box is broken between words, and a word wider than the box
    // between characters, filling the line up to the last such break that
    // fits. Widths grow with the text, so the first candidate that is too
    // wide ends the search.
    std::size_t FindLineEnd(std::size_t lineStart) const {
        // The last fitting end at each strength or stronger.
        std::size_t lastFit[kStrengthLevels] = {};
        for (std::size_t end = lineStart + 1; end <= last_; ++end) {
            const BreakStrength strength = end == last_ ? BreakStrength::Phrase : StrengthAfter(end - 1);
            if (strength == BreakStrength::None) continue;
            const std::size_t visibleEnd = TrimSpaces(lineStart, end);
            if (visibleEnd == lineStart) {
                if (end == last_) return last_;  // only spaces are left
                continue;
            }
            if (!Fits(lineStart, visibleEnd)) {
                for (const BreakStrength unit : {BreakStrength::Phrase, BreakStrength::Word}) {
                    const std::size_t fit = lastFit[Level(unit)];
                    if (fit != 0 && UnitFitsOnALine(fit, unit)) return fit;
                }
                const std::size_t anyFit = lastFit[Level(BreakStrength::Character)];
                return anyFit != 0 ? anyFit : ForcedCut(lineStart, end);
            }
            for (std::size_t level = 1; level <= Level(strength); ++level) lastFit[level] = end;
        }
        return last_;
    }

    static constexpr std::size_t kStrengthLevels = 4;
    static constexpr std::size_t Level(BreakStrength strength) { return static_cast<std::size_t>(strength); }

    // Whether the phrase (or word) that starts at unitStart, after any
    // spaces, fits on a line of its own.
    bool UnitFitsOnALine(std::size_t unitStart, BreakStrength unit) const {
        const std::size_t begin = SkipSpaces(unitStart);
        std::size_t end = begin + 1;
        while (end < last_ && StrengthAfter(end - 1) < unit) ++end;
        return Fits(begin, TrimSpaces(begin, end));
    }

    // A paragraph's last line of one or two characters (「た？」, 「み。」)
    // reads as a stray: take the line before it back to an earlier break, so
    // that more of it comes down, when the lines still fit and the line
    // before does not become that short itself. Only at breaks as good as
    // the one between the two lines: between phrases, unless they were
    // already split inside a phrase wider than the box.
    void AvoidShortLastLine(std::vector<LineSpan>& spans) const {
        if (spans.size() < 2) return;
        LineSpan& previous = spans[spans.size() - 2];
        LineSpan& lastLine = spans.back();
        if (VisibleCount(lastLine.begin, last_) > kShortLastLine) return;
        const BreakStrength needed = std::max(StrengthAfter(previous.end - 1), BreakStrength::Character);
        for (std::size_t cut = previous.end - 1; cut > previous.begin; --cut) {
            if (StrengthAfter(cut - 1) < needed) continue;
            const std::size_t newBegin = SkipSpaces(cut);
            // Earlier cuts only make the last line wider and the one before
            // shorter: the first that fails either test ends the search.
            if (!Fits(newBegin, TrimSpaces(newBegin, last_))) return;
            if (VisibleCount(previous.begin, cut) <= kShortLastLine) return;
            if (VisibleCount(newBegin, last_) <= kShortLastLine) continue;
            previous.end = cut;
            lastLine.begin = newBegin;
            return;
        }
    }

    // Cuts inside [lineStart, runEnd), a run without break opportunities that
    // is too wide as a whole: at the last character that fits, preferring a
    // cut that keeps the kinsoku rules.
    std::size_t ForcedCut(std::size_t lineStart, std::size_t runEnd) const {
        std::size_t bestAny = 0;
        std::size_t bestKinsoku = 0;
        for (std::size_t cut = lineStart + 1; cut < runEnd; ++cut) {
            if (IsAttachedToPrevious(At(cut))) continue;
            const std::size_t visibleEnd = TrimSpaces(lineStart, cut);
            if (visibleEnd == lineStart) continue;
            if (!Fits(lineStart, visibleEnd)) break;
            bestAny = cut;
            if (!IsForbiddenAtLineStart(At(cut)) && !IsForbiddenAtLineEnd(At(cut - 1))) {
                bestKinsoku = cut;
            }
        }
        if (bestKinsoku != 0) return bestKinsoku;
        if (bestAny != 0) return bestAny;
        // Not even one character fits: it gets a line of its own.
        std::size_t cut = lineStart;
        while (cut < runEnd && IsDroppableSpace(At(cut))) ++cut;
        ++cut;
        while (cut < runEnd && IsAttachedToPrevious(At(cut))) ++cut;
        return std::min(cut, runEnd);
    }

    // Moves begin forward over spaces, up to the end of the paragraph.
    std::size_t SkipSpaces(std::size_t begin) const {
        while (begin < last_ && IsDroppableSpace(At(begin))) ++begin;
        return begin;
    }

    // The characters a reader sees in [begin, end): not spaces, and a
    // combining mark counts with the character it sits on.
    std::size_t VisibleCount(std::size_t begin, std::size_t end) const {
        std::size_t count = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (!IsDroppableSpace(At(i)) && !IsAttachedToPrevious(At(i))) ++count;
        }
        return count;
    }

    // Moves end back over the spaces that end [begin, end).
    std::size_t TrimSpaces(std::size_t begin, std::size_t end) const {
        while (end > begin && IsDroppableSpace(At(end - 1))) --end;
        return end;
    }

    std::string_view CleanRange(std::size_t begin, std::size_t end) const {
        const std::size_t from = text_.cleanOffsets[begin];
        return std::string_view(text_.clean).substr(from, text_.cleanOffsets[end] - from);
    }

    bool Fits(std::size_t begin, std::size_t end) const {
        return measure_(CleanRange(begin, end)) <= maxWidth_;
    }

    BrokenLine MakeLine(std::size_t begin, std::size_t end) const {
        return BrokenLine{std::string(CleanRange(begin, end)), text_.sourceOffsets[begin],
                          text_.sourceOffsets[end]};
    }

    const DecodedText& text_;
    float maxWidth_;
    const MeasureFunction& measure_;
    // The source line being wrapped: code points [first_, last_).
    std::size_t first_ = 0;
    std::size_t last_ = 0;
    std::vector<BreakStrength> strengths_;  // after each code point, indexed by code point - first_
};

}  // namespace

bool IsForbiddenAtLineStart(char32_t c) { return kNoLineStart.find(c) != std::u32string_view::npos; }

bool IsForbiddenAtLineEnd(char32_t c) { return kNoLineEnd.find(c) != std::u32string_view::npos; }

std::vector<BrokenLine> BreakLinesWithRanges(std::string_view utf8, float maxWidth,
                                             const MeasureFunction& measure) {
    std::vector<BrokenLine> lines;
    if (utf8.empty()) return lines;
    const DecodedText text = Decode(utf8);
    const std::u32string& codePoints = text.codePoints;
    ParagraphWrapper wrapper(text, maxWidth, measure);
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (!IsNewline(codePoints[i])) continue;
        wrapper.Wrap(lineStart, i, lines);
        if (codePoints[i] == U'\r' && i + 1 < codePoints.size() && codePoints[i + 1] == U'\n') ++i;
        lineStart = i + 1;
    }
    wrapper.Wrap(lineStart, codePoints.size(), lines);
    return lines;
}

std::vector<std::string> BreakLines(std::string_view utf8, float maxWidth,
                                    const MeasureFunction& measure) {
    std::vector<std::string> texts;
    for (BrokenLine& line : BreakLinesWithRanges(utf8, maxWidth, measure)) {
        texts.push_back(std::move(line.text));
    }
    return texts;
}

}  // namespace engine::text
