#pragma once
// One voice of a sound effect: a copy of the effect that may sound while
// others of the same effect still do.
#include <cstdint>

struct SEInfo {
    int32_t index = 0;    // voice number 0..maxSENum-1; its key among the free voices
    float curTime = 0;    // seconds until the voice is free again (while busy)
    float volume = 0;     // volume scale the voice plays its clip with (may be negative)
};
