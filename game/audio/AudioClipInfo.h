#pragma once
// One registered sound effect: its clip and its voices. Every voice is either
// free (stockList) or busy (playingList), never both; together they hold all
// maxSENum voices.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "audio/SEInfo.h"
#include "engine/audio/AudioClip.h"

class AudioClipInfo {
public:
    /// Registers `name` with `maxSENum` voices whose volume scales form a
    /// geometric series from `initVolume`, its ratio chosen so that they add
    /// up to 1 (see calcAttenuateRate).
    AudioClipInfo(std::string name, int32_t maxSENum, float initVolume);
    AudioClipInfo() = default;

    /// The ratio p with initVolume · (1 + p + … + p^(n−1)) = 1, solved by
    /// Newton's method from 0.9 in single precision (about −0.80 for ten
    /// voices from 2.0).
    float calcAttenuateRate() const;

    /// Takes the free voice with the lowest index, holds it for `holdSeconds`
    /// and returns it; nullptr when every voice is busy. The pointer is valid
    /// until the next call on this object.
    const SEInfo* TakeVoice(float holdSeconds);
    /// Counts `dt` seconds off every busy voice; voices whose time reaches 0
    /// or less are free again.
    void FreeVoices(float dt);

    std::map<int32_t, SEInfo> stockList;  // free voices by ascending index
    std::vector<SEInfo> playingList;      // busy voices in the order taken
    int32_t maxSENum = 0;
    float initVolume = 0;
    float attenuate = 0;
    std::string resourceName;
    std::string name;
    engine::AudioClip clip;  // empty until the effect is first played
};
