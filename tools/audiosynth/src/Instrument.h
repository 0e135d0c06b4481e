#pragma once
// An instrument is one of the built-in voice kinds plus the settings a score
// gives it ("instrument keys epiano gain=-8 pan=-0.3").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audiosynth {

/// The built-in sounds. Tonal kinds play written pitches; percussive kinds
/// play hits ("x") at their `freq` tuning, or at a written pitch.
enum class VoiceKind {
    ElectricPiano,  ///< "epiano": soft FM tine piano
    Vibes,          ///< "vibes": vibraphone bars with motor tremolo
    Pad,            ///< "pad": detuned saws through a low-pass, slow swell
    Bass,           ///< "bass": round upright-like pluck
    Pluck,          ///< "pluck": plucked string (Karplus-Strong)
    Bell,           ///< "bell": inharmonic FM chime
    Horn,           ///< "horn": dark muted brass
    Brush,          ///< "brush": brush swish on a snare
    Shaker,         ///< "shaker": short bright noise
    Kick,           ///< "kick": soft felt bass drum
    Rim,            ///< "rim": wooden rim click
    Tick,           ///< "tick": interface tap
};

/// Everything a score may set on an instrument. Each kind starts from its own
/// defaults (DefaultSettings); not every kind reads every field.
struct InstrumentSettings {
    VoiceKind kind = VoiceKind::ElectricPiano;
    double gainDb = 0.0;      ///< dB, level of the whole instrument
    double pan = 0.0;         ///< -1 left … +1 right (constant power)
    double send = 0.2;        ///< 0…1, amount fed to the reverb
    double attack = 0.005;    ///< s, onset ramp
    double decay = 1.0;       ///< s, time constant of the natural die-away
    double sustain = 0.7;     ///< 0…1, level held while a sustained note is down
    double release = 0.3;     ///< s, fade after the written end of the note
    double cutoff = 4000.0;   ///< Hz, filter corner
    double resonance = 0.7;   ///< filter Q
    double brightness = 0.5;  ///< 0…1, timbre (modulation index, pick hardness …)
    double detune = 8.0;      ///< cents between stacked oscillators
    double vibrato = 0.0;     ///< cents, pitch wobble depth
    double rate = 5.0;        ///< Hz, vibrato / tremolo speed
    double tremolo = 0.0;     ///< 0…1, amplitude wobble depth
    double ratio = 3.5;       ///< FM modulator-to-carrier ratio (bell)
    double freq = 1000.0;     ///< Hz, tuning of an "x" hit
    double humanize = 0.0;    ///< ms, largest random delay added to each onset
    double transpose = 0.0;   ///< semitones added to every written pitch
};

/// Looks up a kind by its score name ("epiano", "kick" …).
std::optional<VoiceKind> VoiceKindFromName(std::string_view name);

/// The score names of all kinds, for error messages.
std::string VoiceKindNames();

/// The starting settings of a kind, tuned so that it sounds good untouched.
InstrumentSettings DefaultSettings(VoiceKind kind);

/// Sets one named field ("gain", "pan", "attack" …). Returns false when the
/// name is unknown. The value is taken as given; ranges are the voices' job.
bool SetSetting(InstrumentSettings& settings, std::string_view name, double value);

/// The names SetSetting accepts, for error messages.
std::string SettingNames();

/// True for kinds whose written duration is only a slot: the hit rings out by
/// itself (drums, ticks).
bool IsPercussive(VoiceKind kind);

}  // namespace audiosynth
