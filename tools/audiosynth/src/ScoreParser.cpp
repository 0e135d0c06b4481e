// Reads the line-based score format. Every mistake stops with the file and
// line, so a composer finds it at once.
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "Score.h"

namespace audiosynth {
namespace {

// The first word of a line decides how it is read: a name in this set goes to Directive, anything
// else is taken as notes. Each name needs its own branch in Directive, because that chain has no
// final else and a name without a branch would be accepted and ignored.
const std::set<std::string, std::less<>> kDirectives{
    "clip", "folder", "loop", "channels", "tempo", "meter", "bars",
    "length", "fade", "level", "reverb", "instrument", "part"};

/// Splits a line into words; a "[...]" chord (with anything glued to it) stays one word.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string current;
    int depth = 0;
    for (char c : line) {
        if (c == '[') ++depth;
        if (c == ']') --depth;
        // Spaces split words only outside brackets, so "[C3 E3 G3]:4" arrives whole. Dropping '\r'
        // here lets files with Windows line ends parse the same.
        if ((c == ' ' || c == '\t' || c == '\r') && depth <= 0) {
            if (!current.empty()) words.push_back(std::move(current));
            // A moved-from string has no specified content, so it must be cleared before the next
            // word is collected.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

/// Cuts a "# comment": a '#' at the line start or after a space. A '#' glued
/// to a letter is a sharp (C#4).
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "4x" is refused, and so is an empty text. from_chars also
    // accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// A duration in beats: "2", "0.5", "1/2", "3/4".
std::optional<double> ParseBeats(std::string_view text) {
    // "3/4" gives 0.75. A second slash ends up in the denominator and fails there as a malformed
    // number. The sign is not checked here; NoteWords refuses durations that are not positive.
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return ParseNumber(text);
    auto num = ParseNumber(text.substr(0, slash));
    auto den = ParseNumber(text.substr(slash + 1));
    if (!num || !den || *den == 0.0) return std::nullopt;
    return *num / *den;
}

// Builds a Score from lines fed in file order. The open part, the last duration, the last bar line
// and an unclosed repeat all carry over from one Line call to the next. Finish comes once, after
// the last line, and makes the checks that need the whole score.
class Parser {
public:
    explicit Parser(std::string source) { score_.source = std::move(source); }

    void Line(int number, std::string_view text) {
        line_ = number;
        text = StripComment(text);
        auto words = SplitWords(text);
        if (words.empty()) return;
        if (!kDirectives.contains(words[0])) {
            // Notes need an open part to go into; without one, the word can only be a misspelt
            // directive.
            if (!part_) Fail("unknown directive \"" + words[0] + "\"");
            Notes(words, 0);
            return;
        }
        Directive(words);
    }

    Score Finish() {
        line_ = 0;
        if (score_.clip.empty()) Fail("missing \"clip <name>\"");
        if (score_.folder.empty()) Fail("missing \"folder BGM|SE\"");
        if (inGroup_) Fail("repeat not closed at the end");
        if (score_.parts.empty()) Fail("no parts");
        // Instruments are looked up only now, so a part may come before the instrument line it
        // names. Setting line_ to the part's own line makes the message point there instead of at
        // the end of the file.
        for (const auto& part : score_.parts) {
            line_ = part.line;
            if (!score_.instruments.contains(part.instrument))
                Fail("part uses undefined instrument \"" + part.instrument + "\"");
            const auto& inst = score_.instruments.at(part.instrument);
            for (const auto& note : part.notes)
                if (!note.midiPitch && !IsPercussive(inst.kind))
                    Fail("\"x\" hits need a percussive instrument; \"" + part.instrument + "\" is tonal");
        }
        if (score_.loop) {
            const double total = score_.LengthBeats();
            for (const auto& part : score_.parts) {
                line_ = part.line;
                // With 4 bars of meter 4, an 8-beat part repeats 2 times and passes, while a
                // 6-beat part gives 2.67 and is refused. The tolerance absorbs rounding from
                // durations such as 1/3. A part without beats makes this division meaningless, so
                // the test below looks at its length first.
                const double repeats = total / part.beats;
                if (part.beats <= 0.0 || std::fabs(repeats - std::round(repeats)) > 1e-9)
                    Fail("a looping part must fill the clip a whole number of times (" +
                         Format(part.beats) + " beats into " + Format(total) + ")");
            }
        }
        // A member is not moved implicitly on return, hence the explicit move. It empties the
        // parser, which must not be used afterwards.
        return std::move(score_);
    }

private:
    // Being noreturn, this lets callers use a value right after their check. It reports line_, so
    // that has to be set before anything can fail.
    [[noreturn]] void Fail(const std::string& message) const {
        throw ScoreError(score_.source, line_, message);
    }

    static std::string Format(double v) {
        // A stream prints 3.5 as "3.5", where std::to_string would give "3.500000".
        std::ostringstream out;
        out << v;
        return out.str();
    }

    double Number(const std::string& text, const char* what) const {
        auto value = ParseNumber(text);
        if (!value) Fail(std::string("expected a number for ") + what + ", got \"" + text + "\"");
        return *value;
    }

    /// Calls `set(key, value)` for each "key=value" word from `first` on.
    template <typename Setter>
    void KeyValues(const std::vector<std::string>& words, size_t first, Setter set) const {
        for (size_t i = first; i < words.size(); ++i) {
            const auto eq = words[i].find('=');
            if (eq == std::string::npos) Fail("expected key=value, got \"" + words[i] + "\"");
            const std::string key = words[i].substr(0, eq);
            // The number is parsed before the setter sees the key, so "foo=abc" is reported as a
            // bad number, not as an unknown setting. The setter returns false for a key it does
            // not know.
            if (!set(key, Number(words[i].substr(eq + 1), key.c_str()))) Fail("unknown setting \"" + key + "\"");
        }
    }

    // The count includes the directive itself, so 2 means exactly one value.
    void Need(const std::vector<std::string>& words, size_t count) const {
        if (words.size() != count) Fail("\"" + words[0] + "\" takes " + std::to_string(count - 1) + " value(s)");
    }

    void Directive(const std::vector<std::string>& words) {
        const std::string& key = words[0];
        // A repeat may run over several note lines but not across a directive; its words could
        // otherwise land in a different part from the one they were written in.
        if (inGroup_) Fail("repeat not closed before \"" + key + "\"");
        if (key != "part") part_ = nullptr;  // anything else ends the current part
        if (key == "clip") {
            Need(words, 2);
            score_.clip = words[1];
        } else if (key == "folder") {
            Need(words, 2);
            if (words[1] != "BGM" && words[1] != "SE") Fail("folder is BGM or SE");
            score_.folder = words[1];
        } else if (key == "loop") {
            Need(words, 2);
            if (words[1] != "yes" && words[1] != "no") Fail("loop is yes or no");
            score_.loop = words[1] == "yes";
        } else if (key == "channels") {
            Need(words, 2);
            const double c = Number(words[1], "channels");
            if (c != 1.0 && c != 2.0) Fail("channels is 1 or 2");
            score_.channels = static_cast<int>(c);
        } else if (key == "tempo") {
            Need(words, 2);
            score_.tempo = Number(words[1], "tempo");
            if (score_.tempo <= 0.0) Fail("tempo must be positive");
        } else if (key == "meter") {
            Need(words, 2);
            score_.meter = Number(words[1], "meter");
            if (score_.meter <= 0.0) Fail("meter must be positive");
        } else if (key == "bars") {
            Need(words, 2);
            const double b = Number(words[1], "bars");
            if (b < 1.0 || b != std::floor(b)) Fail("bars is a whole number");
            score_.bars = static_cast<int>(b);
        } else if (key == "length") {
            Need(words, 2);
            score_.lengthSeconds = Number(words[1], "length");
            if (*score_.lengthSeconds <= 0.0) Fail("length must be positive");
        } else if (key == "fade") {
            Need(words, 2);
            score_.fadeMs = Number(words[1], "fade");
        } else if (key == "level") {
            KeyValues(words, 1, [&](const std::string& k, double v) {
                // "rms" and "window" set the same target level and differ only in how it is
                // measured, so the later one wins. Both keep the peak already set: "window=-12
                // peak=-1" gives {true, -12, -1}. The braces rely on the field order of
                // LevelTarget.
                if (k == "rms") score_.level = {false, v, score_.level.peakDb};
                else if (k == "window") score_.level = {true, v, score_.level.peakDb};
                else if (k == "peak") score_.level.peakDb = v;
                else return false;
                return true;
            });
        } else if (key == "reverb") {
            auto& r = score_.reverb;
            KeyValues(words, 1, [&](const std::string& k, double v) {
                if (k == "room") r.room = v;
                else if (k == "damp") r.damp = v;
                else if (k == "width") r.width = v;
                else if (k == "predelay") r.predelayMs = v;
                else if (k == "wet") r.wetDb = v;
                else if (k == "lowcut") r.lowCutHz = v;
                else return false;
                return true;
            });
        } else if (key == "instrument") {
            if (words.size() < 3) Fail("instrument <name> <kind> [setting=value …]");
            if (score_.instruments.contains(words[1])) Fail("instrument \"" + words[1] + "\" defined twice");
            auto kind = VoiceKindFromName(words[2]);
            if (!kind) Fail("unknown kind \"" + words[2] + "\" (kinds: " + VoiceKindNames() + ")");
            // The kind's defaults come first, and the words after it override single settings.
            InstrumentSettings settings = DefaultSettings(*kind);
            for (size_t i = 3; i < words.size(); ++i) {
                const auto eq = words[i].find('=');
                if (eq == std::string::npos) Fail("expected setting=value, got \"" + words[i] + "\"");
                const std::string name = words[i].substr(0, eq);
                if (!SetSetting(settings, name, Number(words[i].substr(eq + 1), name.c_str())))
                    Fail("unknown setting \"" + name + "\" (settings: " + SettingNames() + ")");
            }
            score_.instruments.emplace(words[1], settings);
        } else if (key == "part") {
            if (words.size() < 2) Fail("part <instrument> [notes …]");
            score_.parts.push_back(Part{words[1], {}, 0.0, line_});
            // Adding to the vector may move its parts in memory, so the pointer is taken again
            // after every push_back. Parts are added nowhere else.
            part_ = &score_.parts.back();
            // Each part counts its bars from its own start and begins with a duration of one beat,
            // so nothing leaks in from the part before.
            barStart_ = 0.0;
            lastBeats_ = 1.0;
            Notes(words, 2);
        }
    }

    /// Reads note words, collecting "( … )*N" repeats (which may span lines)
    /// and playing them N times when they close.
    void Notes(const std::vector<std::string>& words, size_t first) {
        for (size_t i = first; i < words.size(); ++i) {
            const std::string& word = words[i];
            // The parenthesis must stand alone as a word; "(C4" would be read as a note and
            // refused.
            if (word == "(") {
                if (inGroup_) Fail("repeats do not nest");
                inGroup_ = true;
                group_.clear();
            } else if (word.starts_with(")")) {
                if (!inGroup_) Fail("\")\" without \"(\"");
                // For ")*4" the text after the star is "4". A bare ")" or ")*" yields no number
                // and fails below, as do 0 and 2.5.
                auto times = word.size() > 2 && word[1] == '*' ? ParseNumber(std::string_view(word).substr(2))
                                                               : std::nullopt;
                if (!times || *times < 1.0 || *times != std::floor(*times)) Fail("close a repeat with )*N");
                inGroup_ = false;
                // Each pass reads the words afresh with the running state, so bar lines inside the
                // repeat are checked every time and durations carry from one pass into the next.
                // After a one-beat note, "( C4 E4:1/2 )*2" lasts 1 + 1/2 + 1/2 + 1/2 = 2.5 beats.
                for (int k = 0; k < static_cast<int>(*times); ++k) NoteWords(group_);
            } else if (inGroup_) {
                group_.push_back(word);
            } else {
                NoteWords({word});
            }
        }
    }

    /// Reads plain note words: "C4:1/2@0.6", "[C3 E3 G3]:4", "r:1", "x@0.5", "|".
    void NoteWords(const std::vector<std::string>& words) {
        for (const std::string& word : words) {
            if (word == "|") {
                // Bar lines are optional checks and add no time. In meter 4, four one-beat notes
                // before "|" pass and three are refused, as is a "|" at the very start of a part,
                // where the bar holds 0 beats.
                const double inBar = part_->beats - barStart_;
                if (std::fabs(inBar - score_.meter) > 1e-9)
                    Fail("bar holds " + Format(inBar) + " beats, the meter is " + Format(score_.meter));
                barStart_ = part_->beats;
                continue;
            }
            std::string body = word;
            double velocity = 0.8;
            if (auto at = body.find('@'); at != std::string::npos) {
                auto v = ParseNumber(std::string_view(body).substr(at + 1));
                if (!v || *v < 0.0 || *v > 1.0) Fail("velocity is 0…1 in \"" + word + "\"");
                velocity = *v;
                body.resize(at);
            }
            const auto close = body.rfind(']');
            // The search starts at the closing bracket, so only a colon after the chord counts as
            // its duration. For "[C3 E3 G3]:4" the body is cut back to the bracketed chord.
            const auto colon = body.find(':', close == std::string::npos ? 0 : close);
            if (colon != std::string::npos) {
                auto beats = ParseBeats(std::string_view(body).substr(colon + 1));
                if (!beats || *beats <= 0.0) Fail("bad duration in \"" + word + "\"");
                lastBeats_ = *beats;  // durations carry over to the following notes
                body.resize(colon);
            }
            std::vector<std::string> pitches;
            if (!body.empty() && body.front() == '[') {
                // This check also refuses a lone "[", so the body has at least two characters when
                // both brackets are stripped below.
                if (body.back() != ']') Fail("unclosed chord in \"" + word + "\"");
                pitches = SplitWords(std::string_view(body).substr(1, body.size() - 2));
                if (pitches.empty()) Fail("empty chord");
            } else {
                pitches.push_back(body);
            }
            // All notes of a chord get the same onset, because the position moves on once, after
            // the loop. A rest adds no note but still takes its time.
            for (const auto& p : pitches) {
                if (p == "r") continue;
                // The pitch stays empty for "x"; Finish later checks that the instrument is
                // percussive.
                ScoreNote note{part_->beats, lastBeats_, std::nullopt, velocity};
                if (p != "x") {
                    note.midiPitch = ParsePitch(p);
                    if (!note.midiPitch) Fail("bad note \"" + p + "\" (write C4, F#3, Bb2, x or r)");
                }
                part_->notes.push_back(note);
            }
            part_->beats += lastBeats_;
        }
    }

    Score score_;
    Part* part_ = nullptr;  ///< part that note lines belong to (points into score_.parts)
    int line_ = 0;
    double barStart_ = 0.0;  ///< beat of the last bar line in the current part
    double lastBeats_ = 1.0;
    bool inGroup_ = false;             ///< inside "( … )*N"
    std::vector<std::string> group_;   ///< the words of the open repeat
};

}  // namespace

double Score::LengthBeats() const {
    // The bars directive wins even over a longer part: 8 bars in meter 3 are 24 beats.
    if (bars) return *bars * meter;
    double longest = 0.0;
    for (const auto& p : parts) longest = std::max(longest, p.beats);
    return longest;
}

std::optional<int> ParsePitch(std::string_view name) {
    static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSteps[name[0] - 'A'];
    size_t i = 1;
    // Accidentals may be stacked, and only a lowercase b is a flat, so "Bb2" is not mistaken for
    // two note names.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;
    const auto rest = name.substr(i);
    if (rest.empty()) return std::nullopt;
    int octave = 0;
    auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    if (ec != std::errc() || ptr != rest.data() + rest.size() || octave < 0 || octave > 9) return std::nullopt;
    // C4 gives 12 * 5 + 0 = 60 and Bb2 gives 12 * 3 + 10 = 46. The octave belongs to the letter,
    // so Cb4 is 59, one below C4.
    return 12 * (octave + 1) + semitone;
}

Score ParseScore(std::string_view text, const std::string& source) {
    Parser parser(source);
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        parser.Line(++number, text.substr(0, end));
        // The last line may lack a newline. Without this break, npos + 1 would wrap to 0, nothing
        // would be removed and the loop would never end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parser.Finish();
}

Score LoadScore(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScoreError(path.filename().string(), 0, "cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    // Messages carry the file name without its folder. An empty file gets this far and fails in
    // Finish for its missing clip name.
    return ParseScore(text.str(), path.filename().string());
}

}  // namespace audiosynth
