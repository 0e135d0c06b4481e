#pragma once
// Internal: one render function per voice kind, called by RenderVoice.
#include <span>

#include "Voices.h"

namespace audiosynth::voices {

/// Amplitude of a sustained note at time t (s) after its onset: smooth attack,
/// exponential decay towards the sustain level, smooth release after `length`.
double NoteEnvelope(const InstrumentSettings& s, double t, double length);

void RenderElectricPiano(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderVibes(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderPad(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderBass(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderPluck(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderBell(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderHorn(const InstrumentSettings& s, const Note& n, std::span<float> out);

void RenderBrush(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderShaker(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderKick(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderRim(const InstrumentSettings& s, const Note& n, std::span<float> out);
void RenderTick(const InstrumentSettings& s, const Note& n, std::span<float> out);

}  // namespace audiosynth::voices
