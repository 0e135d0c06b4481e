/*
 * Turns the words of a score into instrument settings by way of two constant tables: one pairs
 * names with voice kinds, the other pairs names with fields of InstrumentSettings. The lookups and
 * the name listings walk the same tables, so a new row is accepted and listed at once.
 * DefaultSettings builds a whole struct, so it has to come before any SetSetting call; assigning
 * its result later would discard the values already set.
 */
#include "Instrument.h"

#include <array>
#include <utility>

namespace audiosynth {
namespace {

struct KindName {
    std::string_view name;
    VoiceKind kind;
};

// The array size is deduced from the rows, and their order is the order of the listing. A
// VoiceKind without a row still compiles but cannot be reached by name.
constexpr std::array kKinds{
    KindName{"epiano", VoiceKind::ElectricPiano}, KindName{"vibes", VoiceKind::Vibes},
    KindName{"pad", VoiceKind::Pad},              KindName{"bass", VoiceKind::Bass},
    KindName{"pluck", VoiceKind::Pluck},          KindName{"bell", VoiceKind::Bell},
    KindName{"horn", VoiceKind::Horn},            KindName{"brush", VoiceKind::Brush},
    KindName{"shaker", VoiceKind::Shaker},        KindName{"kick", VoiceKind::Kick},
    KindName{"rim", VoiceKind::Rim},              KindName{"tick", VoiceKind::Tick},
};

struct SettingName {
    std::string_view name;
    // A pointer to a double member, so `kind`, which is an enum, cannot be set through this table.
    double InstrumentSettings::*field;
};

constexpr std::array kSettings{
    SettingName{"gain", &InstrumentSettings::gainDb},
    SettingName{"pan", &InstrumentSettings::pan},
    SettingName{"send", &InstrumentSettings::send},
    SettingName{"attack", &InstrumentSettings::attack},
    SettingName{"decay", &InstrumentSettings::decay},
    SettingName{"sustain", &InstrumentSettings::sustain},
    SettingName{"release", &InstrumentSettings::release},
    SettingName{"cutoff", &InstrumentSettings::cutoff},
    SettingName{"resonance", &InstrumentSettings::resonance},
    SettingName{"brightness", &InstrumentSettings::brightness},
    SettingName{"detune", &InstrumentSettings::detune},
    SettingName{"vibrato", &InstrumentSettings::vibrato},
    SettingName{"rate", &InstrumentSettings::rate},
    SettingName{"tremolo", &InstrumentSettings::tremolo},
    SettingName{"ratio", &InstrumentSettings::ratio},
    SettingName{"freq", &InstrumentSettings::freq},
    SettingName{"humanize", &InstrumentSettings::humanize},
    SettingName{"transpose", &InstrumentSettings::transpose},
};

}  // namespace

std::optional<VoiceKind> VoiceKindFromName(std::string_view name) {
    for (const auto& k : kKinds)
        if (k.name == name) return k.kind;
    // Matching is exact and case-sensitive, so "Kick" or an empty name ends up here.
    return std::nullopt;
}

std::string VoiceKindNames() {
    std::string out;
    // The separator depends on what is already in `out`: the first name goes in bare, the second
    // as ", vibes". The std::string conversion is needed because a literal and a string_view
    // cannot be joined with +.
    for (const auto& k : kKinds) out += (out.empty() ? "" : ", ") + std::string(k.name);
    return out;
}

bool SetSetting(InstrumentSettings& settings, std::string_view name, double value) {
    for (const auto& s : kSettings) {
        if (s.name == name) {
            // Writes through the member pointer: "gain" with -8 stores -8 in gainDb. An unknown
            // name never gets here, so the settings stay untouched.
            settings.*s.field = value;
            return true;
        }
    }
    return false;
}

std::string SettingNames() {
    std::string out;
    for (const auto& s : kSettings) out += (out.empty() ? "" : ", ") + std::string(s.name);
    return out;
}

bool IsPercussive(VoiceKind kind) {
    switch (kind) {
        case VoiceKind::Brush:
        case VoiceKind::Shaker:
        case VoiceKind::Kick:
        case VoiceKind::Rim:
        case VoiceKind::Tick:
            return true;
        // A kind not listed above counts as tonal, and the default label keeps compilers from
        // warning about a forgotten one.
        default:
            return false;
    }
}

InstrumentSettings DefaultSettings(VoiceKind kind) {
    // Fields a case doesn't assign keep their initialisers from the struct; a pluck, for instance,
    // keeps attack 0.005 and cutoff 4000.
    InstrumentSettings s;
    s.kind = kind;
    switch (kind) {
        case VoiceKind::ElectricPiano:
            s.decay = 2.5; s.release = 0.35; s.brightness = 0.45; s.send = 0.3;
            break;
        case VoiceKind::Vibes:
            s.decay = 3.0; s.release = 0.4; s.brightness = 0.5; s.tremolo = 0.25;
            s.rate = 4.5; s.send = 0.35;
            break;
        case VoiceKind::Pad:
            s.attack = 0.9; s.decay = 2.0; s.sustain = 0.85; s.release = 1.6;
            s.cutoff = 1500.0; s.detune = 9.0; s.vibrato = 4.0; s.rate = 0.3; s.send = 0.5;
            break;
        case VoiceKind::Bass:
            s.attack = 0.006; s.decay = 1.4; s.sustain = 0.0; s.release = 0.12;
            s.cutoff = 900.0; s.brightness = 0.35; s.send = 0.05;
            break;
        case VoiceKind::Pluck:
            s.decay = 1.2; s.release = 0.1; s.brightness = 0.5; s.send = 0.25;
            break;
        case VoiceKind::Bell:
            s.decay = 2.2; s.release = 0.6; s.brightness = 0.6; s.ratio = 3.5; s.send = 0.4;
            break;
        case VoiceKind::Horn:
            s.attack = 0.06; s.decay = 0.8; s.sustain = 0.6; s.release = 0.3;
            s.cutoff = 700.0; s.brightness = 0.4; s.vibrato = 6.0; s.rate = 5.0; s.send = 0.3;
            break;
        // From here on each kind sets `freq`, because the renderer tunes a note without a written
        // pitch from it.
        case VoiceKind::Brush:
            s.attack = 0.02; s.decay = 0.12; s.freq = 4500.0; s.send = 0.25;
            break;
        case VoiceKind::Shaker:
            s.attack = 0.004; s.decay = 0.035; s.freq = 7000.0; s.send = 0.15;
            break;
        case VoiceKind::Kick:
            s.attack = 0.002; s.decay = 0.22; s.freq = 52.0; s.brightness = 0.3; s.send = 0.05;
            break;
        case VoiceKind::Rim:
            s.attack = 0.0005; s.decay = 0.03; s.freq = 1700.0; s.send = 0.25;
            break;
        case VoiceKind::Tick:
            s.attack = 0.0008; s.decay = 0.02; s.freq = 1200.0; s.brightness = 0.4; s.send = 0.0;
            break;
    }
    return s;
}

}  // namespace audiosynth
