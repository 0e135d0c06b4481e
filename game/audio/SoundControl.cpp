/*
 * Turns an effect name into a registry entry, a free voice and finally a sound on one shared audio
 * source. playSE looks up an entry's clip when it is first needed, and Update counts the held
 * voices down so that they can be taken again. The references to the player, its object and its
 * source are static and set together in Instance(), while the registry and the clip list belong to
 * the single player. The sound switch is kept in Progress, so it outlasts the scene.
 */
#include "audio/SoundControl.h"

#include "audio/BgmManager.h"
#include "audio/SEConst.h"
#include "data/Const.h"
#include "data/Progress.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace {

/// The registered effects: name, number of voices, volume scale of voice 0.
struct EffectRow {
    std::string_view name;
    int32_t voices;
    float initVolume;
};
constexpr EffectRow kEffects[] = {
    {SEConst::tap, 10, 2.0f},     {SEConst::select, 10, 2.0f}, {SEConst::success, 10, 2.0f},
    {SEConst::failed, 10, 2.0f},  {SEConst::tousen, 10, 2.0f},
};

}  // namespace

SoundControl* SoundControl::Instance() {
    if (SoundControl* live = mInstance.Get()) return live;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    // The previous scene's player went with its scene: build a new one,
    // with a fresh registry, in the current scene.
    engine::Object* obj = e->CreateObject("SoundControl");
    SoundControl& player = obj->AddComponent<SoundControl>();
    engine::AudioSource& source = obj->AddComponent<engine::AudioSource>();
    // These three must change together: playSE, StopSE and isPlaying read audioSource directly,
    // without going through Instance().
    mInstance = &player;
    soundPlayerObj = obj;
    audioSource = &source;
    return &player;
}

void SoundControl::Awake() { BuildRegistry(); }

void SoundControl::BuildRegistry() {
    // Making every entry anew also drops the clips cached in them.
    audioClips.clear();
    for (const EffectRow& row : kEffects)
        audioClips.emplace(std::string(row.name), AudioClipInfo(std::string(row.name), row.voices, row.initVolume));
}

void SoundControl::Update(float dt) { StepVoices(dt); }

void SoundControl::StepVoices(float dt) {
    for (auto& [name, info] : audioClips) info.FreeVoices(dt);
}

bool SoundControl::playSE(std::string_view seName, bool isLoop) {
    if (!isSoundEnabled()) return false;
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto it = audioClips.find(seName);
    if (it == audioClips.end()) {
        engine::Log::Error("SE名[" + std::string(seName) + "]は登録されていません。");
        return true;
    }
    // A reference, so that the cached clip and the taken voice stay in the registry.
    AudioClipInfo& info = it->second;
    if (!info.clip) info.clip = getAudioClip(seName);
    if (!info.clip) return true;  // no such clip in SEData: nothing to play
    engine::AudioSource* source = audioSource.Get();
    if (isLoop && source) source->SetLoop(true);  // never switched back
    const float length = info.clip.lengthSeconds;
    // A 2-second clip holds its voice for 0.2 seconds, so with ten voices an eleventh call within
    // that time is dropped.
    const SEInfo* voice = info.TakeVoice(length / 10.0f);
    if (!voice) return true;  // every voice busy: dropped
    if (!source) return true;
    // A loop becomes the source's own clip and ignores the voice's volume, though it has taken a
    // voice like any other effect.
    if (isLoop) {
        source->clip = info.clip;
        source->Play();
    } else {
        source->PlayOneShot(info.clip, voice->volume);
    }
    return true;
}

// The name is taken by value because the routine outlives the call that started it.
engine::Routine SoundControl::playDelayedSE(std::string seName, float delay) {
    co_await engine::WaitSeconds{delay};
    // Asked for again after the wait, since the scene and its player may have changed meanwhile.
    if (SoundControl* player = Instance()) player->playSE(seName, false);
}

void SoundControl::StopSE() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

bool SoundControl::isPlaying() {
    engine::AudioSource* source = audioSource.Get();
    return source && source->IsPlaying() && source->Time() == 0.0f;
}

bool SoundControl::isSoundEnabled() { return Progress::Get(Const::SOUND_CONFIG) == 0; }

void SoundControl::enableSoundConfig() {
    Progress::Set(Const::SOUND_CONFIG, 0);
    if (BgmManager* bgm = BgmManager::Instance()) bgm->Play(std::string(SEConst::BGM_Main_title));
}

void SoundControl::disableSoundConfig() {
    Progress::Set(Const::SOUND_CONFIG, 1);
    if (BgmManager* bgm = BgmManager::Instance()) bgm->StopImmediately();
}

engine::AudioClip SoundControl::getAudioClip(std::string_view seName) {
    // The optional tells "not read yet" from "read but empty", so an empty folder is not read
    // again at every lookup.
    if (!_SEData) _SEData = SEData::Load(GetEngine().GetAssets());
    for (const engine::AudioClip& clip : _SEData->ListSE)
        if (clip.name == seName) return clip;
    return {};
}
