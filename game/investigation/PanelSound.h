#pragma once
// The tap every button of the investigation plays.
#include "audio/SEConst.h"
#include "audio/SoundControl.h"

inline void PlayTap() {
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
}
