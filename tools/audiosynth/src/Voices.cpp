/*
 * Maps each voice kind to its render function and supplies the timing rules around it.
 * NoteEnvelope and SoundingLength both floor the release at 1 ms, so a sustained note's span ends
 * just as its envelope reaches zero.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "VoiceKinds.h"

namespace audiosynth {

namespace voices {

double NoteEnvelope(const InstrumentSettings& s, double t, double length) {
    const double attack = std::max(s.attack, 1e-4);
    const double decay = std::max(s.decay, 1e-3);
    auto held = [&](double u) {
        const double rise = SmoothStep(u / attack);
        // The max holds the fall at 1 until the attack is over. With attack 0.01, decay 0.5 and
        // sustain 0.4, u = 0.51 is one time constant later: 0.4 + 0.6 * 0.368 = 0.62.
        const double fall = s.sustain + (1.0 - s.sustain) * std::exp(-std::max(0.0, u - attack) / decay);
        return rise * fall;
    };
    if (t < length) return held(t);
    const double r = (t - length) / std::max(s.release, 1e-3);
    // The release scales the held curve, which keeps running, so a note that ends mid-attack fades
    // without a jump.
    return r >= 1.0 ? 0.0 : held(t) * (1.0 - SmoothStep(r));
}

}  // namespace voices

double SoundingLength(const InstrumentSettings& s, const Note& note) {
    // The written length plays no part here: attack 0.002 and decay 0.1 give 0.712 s for any
    // note.length.
    if (IsPercussive(s.kind)) {
        // About -60 dB: seven time constants after the attack.
        return s.attack + 7.0 * s.decay + 0.01;
    }
    return note.length + std::max(s.release, 1e-3);
}

void RenderVoice(const InstrumentSettings& s, const Note& n, std::span<float> out) {
    using namespace voices;
    switch (s.kind) {
        case VoiceKind::ElectricPiano: RenderElectricPiano(s, n, out); break;
        case VoiceKind::Vibes: RenderVibes(s, n, out); break;
        case VoiceKind::Pad: RenderPad(s, n, out); break;
        case VoiceKind::Bass: RenderBass(s, n, out); break;
        case VoiceKind::Pluck: RenderPluck(s, n, out); break;
        case VoiceKind::Bell: RenderBell(s, n, out); break;
        case VoiceKind::Horn: RenderHorn(s, n, out); break;
        case VoiceKind::Brush: RenderBrush(s, n, out); break;
        case VoiceKind::Shaker: RenderShaker(s, n, out); break;
        case VoiceKind::Kick: RenderKick(s, n, out); break;
        case VoiceKind::Rim: RenderRim(s, n, out); break;
        case VoiceKind::Tick: RenderTick(s, n, out); break;
    }
}

}  // namespace audiosynth
