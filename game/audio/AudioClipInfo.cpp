/*
 * Gives one sound effect a fixed set of voices, each with its own volume scale, and moves them
 * between a free map and a busy list. TakeVoice moves a voice to the busy list with a hold time,
 * and FreeVoices returns it once that time has run out.
 */
#include "audio/AudioClipInfo.h"

#include <cmath>

#include "audio/NewtonMethod.h"

// resourceName is declared before name, so it copies the text before name moves it away.
AudioClipInfo::AudioClipInfo(std::string effect, int32_t voices, float init)
    : maxSENum(voices), initVolume(init), resourceName(effect), name(std::move(effect)) {
    attenuate = calcAttenuateRate();
    if (maxSENum < 1) return;
    stockList.emplace(0, SEInfo{0, 0.0f, initVolume});
    for (int32_t k = 1; k < maxSENum; ++k)
        stockList.emplace(k, SEInfo{k, 0.0f, std::pow(attenuate, static_cast<float>(k)) * initVolume});
}

float AudioClipInfo::calcAttenuateRate() const {
    // Single precision throughout: the solver's path (and its landing point
    // near −0.80) depends on it.
    const float n = static_cast<float>(maxSENum);
    const float inv = 1.0f / initVolume;
    // The series sums to (1 - p^n) / (1 - p), which must equal 1 / initVolume: 0.5 for 2.0.
    NewtonMethod::Func f = [n, inv](float p) { return (1.0f - std::pow(p, n)) / (1.0f - p) - inv; };
    NewtonMethod::Func df = [n](float p) {
        return (1.0f - std::pow(p, n)) / (1.0f - p) / (1.0f - p) - n * std::pow(p, n - 1.0f) / (1.0f - p);
    };
    return NewtonMethod::run(f, df, 0.9f, 100);
}

const SEInfo* AudioClipInfo::TakeVoice(float holdSeconds) {
    if (stockList.empty()) return nullptr;
    auto first = stockList.begin();
    SEInfo voice = first->second;
    voice.curTime = holdSeconds;
    stockList.erase(first);
    playingList.push_back(voice);
    return &playingList.back();
}

void AudioClipInfo::FreeVoices(float dt) {
    // Compacts the busy list in place, keeping the order voices were taken.
    size_t kept = 0;
    for (SEInfo& voice : playingList) {
        // The write position never passes the read position, so no unread voice is overwritten.
        voice.curTime -= dt;
        if (voice.curTime > 0)
            playingList[kept++] = voice;
        else
            stockList.emplace(voice.index, voice);
    }
    playingList.resize(kept);
}
