/*
 * Plays the background music on two looping sources that take turns. Play picks the source that is
 * not current, makes it current and starts a fade-in on it, while Stop starts a fade-out on the
 * old one. The fades are routines that set the volume once a frame, and their handles are kept so
 * that a later call can end them early. Awake must have created the sources and loaded the clips
 * before Play can do anything useful.
 */
#include "audio/BgmManager.h"

#include <algorithm>
#include <cstdio>

#include "audio/SoundControl.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/devgui/DevGui.h"

namespace {

/// The asset folder holding the music tracks.
constexpr std::string_view kBgmFolder = "Audio/BGM";

std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

BgmManager* BgmManager::Instance() {
    // The recorded instance is used while it is alive; otherwise the scenes are searched again and
    // the result is recorded for the next call.
    if (BgmManager* live = instance.Get()) return live;
    instance = nullptr;
    if (engine::Engine* e = engine::Engine::Current())
        if (BgmManager* found = e->FindObjectOfType<BgmManager>()) instance = found;
    if (BgmManager* live = instance.Get()) return live;
    engine::Log::Error(std::string(kTypeName) + "is nothing");
    return nullptr;
}

void BgmManager::Awake() {
    // The first player lives for the whole run; a later copy (the splash
    // scene shown again) is not needed.
    if (Instance() != this) {
        // Leaving here keeps a surplus copy without sources, clips or overlay.
        GetEngine().Destroy(&GetObject());
        return;
    }
    GetEngine().DontDestroyOnLoad(&GetObject());

    for (int i = 0; i < 2; ++i) {
        auto& source = GetObject().AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        // Volume 0 lets the first fade-in rise from silence, since Play starts each fade at the
        // source's present volume.
        source.SetVolume(0);
        source.SetLoop(true);
        sources_.emplace_back(&source);
    }
    for (engine::AudioClip& clip : engine::LoadAudioClips(GetEngine().GetAssets(), kBgmFolder))
        clips_.emplace_back(clip.name, std::move(clip));

    bool listening = false;
    for (engine::AudioListener* l : GetEngine().FindObjectsOfType<engine::AudioListener>())
        listening = listening || l->Enabled();
    // A listener is added only when no enabled one was found.
    if (!listening) GetObject().AddComponent<engine::AudioListener>();

    if (auto* gui = GetEngine().GetService<engine::DevGui>())
        gui->Add(*this, [this](engine::DevGui& g) {
            // DebugMode is read at each draw, so it can be switched while the game runs.
            if (DebugMode) DrawDebug(g);
        });
}

engine::AudioSource* BgmManager::SubAudioSource() const {
    engine::AudioSource* current = current_.Get();
    for (const auto& ref : sources_)
        if (engine::AudioSource* s = ref.Get(); s && s != current) return s;
    return nullptr;
}

std::vector<engine::AudioSource*> BgmManager::AudioSources() const {
    std::vector<engine::AudioSource*> out;
    for (const auto& ref : sources_)
        if (engine::AudioSource* s = ref.Get()) out.push_back(s);
    return out;
}

// The result points into clips_, so it must not be kept across anything that adds a clip; Play
// searches again after its rescan for that reason.
const engine::AudioClip* BgmManager::FindClip(const std::string& name) const {
    for (const auto& [key, clip] : clips_)
        if (key == name) return &clip;
    return nullptr;
}

void BgmManager::Play(const std::string& bgmName) {
    SoundControl* sound = SoundControl::Instance();
    if (sound && !sound->isSoundEnabled()) return;
    const engine::AudioClip* clip = FindClip(bgmName);
    if (!clip) {
        // A track may reach the device after the start (a browser downloads
        // the investigation's music later): look at the folder again.
        for (engine::AudioClip& found : engine::LoadAudioClips(GetEngine().GetAssets(), kBgmFolder))
            if (!FindClip(found.name)) clips_.emplace_back(found.name, std::move(found));
        clip = FindClip(bgmName);
    }
    if (!clip) {
        engine::Log::Error("BGM名[" + bgmName + "]が見つかりません。");
        return;
    }
    // Only the clips are compared: a track fading out after Stop counts too.
    if (engine::AudioSource* current = current_.Get(); current && current->clip == *clip) return;

    // Both old fades end before Stop starts a new fade-out. A fade-in left running would compete
    // with it for the volume of the same source.
    stopFadeOut();
    stopFadeIn();
    Stop();
    // A ratio of 1 gives no delay. With a TimeToFade of 2 s, a ratio of 0.25 holds the new track
    // back for 1.5 s, and 0 for the full 2 s.
    const float delay = TimeToFade * (1.0f - CrossFadeRatio);
    // This has to come before current_ changes, because the choice depends on which source is
    // current.
    engine::AudioSource* next = SubAudioSource();
    if (!next) return;
    current_ = next;
    next->clip = *clip;
    fadeInSerial_ = ++fadeSerial_;
    // The fade starts at the source's own volume, which is above 0 if its last fade-out was cut
    // short.
    fadeInRoutine_ = StartRoutine(fadeIn(next, TimeToFade, next->Volume(), TargetVolume, delay, fadeInSerial_));
}

void BgmManager::Stop() {
    // A fade-out still under way ends here: one left running would be out of
    // StopImmediately's reach and later stop whatever plays on its source.
    stopFadeOut();
    if (engine::AudioSource* current = current_.Get()) {
        fadeOutSerial_ = ++fadeSerial_;
        fadeOutRoutine_ = StartRoutine(fadeOut(current, TimeToFade, current->Volume(), 0.0f, fadeOutSerial_));
    }
}

void BgmManager::StopImmediately() {
    // The fades end with it: a fade still under way would otherwise restart
    // or stop a source after this call, behind the back of the next Play.
    stopFadeIn();
    stopFadeOut();
    for (const auto& ref : sources_)
        if (engine::AudioSource* s = ref.Get()) s->Stop();
    // With no current source, the next Play of the same track is not skipped as already playing.
    current_ = nullptr;
}

void BgmManager::stopFadeIn() {
    if (fadeInRoutine_) StopRoutine(fadeInRoutine_);
    fadeInRoutine_ = 0;
}

void BgmManager::stopFadeOut() {
    if (fadeOutRoutine_) StopRoutine(fadeOutRoutine_);
    fadeOutRoutine_ = 0;
}

namespace {

/// Linear step of a fade `elapsed` seconds into `duration`.
float FadeVolume(double elapsed, float duration, float from, float to) {
    // A duration of 0 counts as finished, which avoids the division. Otherwise, 1.5 s into a 2 s
    // fade from 0.8 to 0, t is 0.75 and the volume 0.2.
    const float t = duration > 0 ? std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f) : 1.0f;
    return from + t * (to - from);
}

}  // namespace

engine::Routine BgmManager::fadeIn(engine::Ref<engine::AudioSource> bgm, float timeToFade, float fromVolume,
                                   float toVolume, float delay, uint64_t serial) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    // The clock is read after the wait, so the delay does not use up fade time.
    const double start = GetEngine().Time();
    if (engine::AudioSource* s = bgm.Get()) s->Play();
    for (;;) {
        // The source is looked up again every frame, as it may be destroyed while the routine is
        // suspended.
        engine::AudioSource* s = bgm.Get();
        if (!s) co_return;
        const double elapsed = GetEngine().Time() - start;
        // The comparison is strict, so a fade of 0 s sets the final volume on its first pass and
        // ends on a later frame.
        if (elapsed > timeToFade) {
            s->SetVolume(toVolume);
            // Only the newest fade-in may clear the handle: a run with serial 3 leaves it alone
            // once fadeInSerial_ is 5.
            if (fadeInSerial_ == serial) fadeInRoutine_ = 0;
            co_return;
        }
        s->SetVolume(FadeVolume(elapsed, timeToFade, fromVolume, toVolume));
        co_await engine::NextFrame{};
    }
}

engine::Routine BgmManager::fadeOut(engine::Ref<engine::AudioSource> bgm, float timeToFade, float fromVolume,
                                    float toVolume, uint64_t serial) {
    const double start = GetEngine().Time();
    for (;;) {
        engine::AudioSource* s = bgm.Get();
        if (!s) co_return;
        const double elapsed = GetEngine().Time() - start;
        if (elapsed > timeToFade) {
            s->SetVolume(toVolume);
            // The track keeps playing during the fade and halts only once the final volume is set.
            s->Stop();
            if (fadeOutSerial_ == serial) fadeOutRoutine_ = 0;
            co_return;
        }
        s->SetVolume(FadeVolume(elapsed, timeToFade, fromVolume, toVolume));
        co_await engine::NextFrame{};
    }
}

void BgmManager::DrawDebug(engine::DevGui& gui) {
    constexpr std::string_view kTitle = "BGM Manager(Debug Mode)";
    if (clips_.empty()) {
        gui.Box({10, 10, 200, 50}, kTitle);
        gui.Label({10, 35, 80, 20}, "Audio clips not found.");
        return;
    }
    const float n = static_cast<float>(clips_.size());
    // Each track adds a 25-unit row. Three tracks give a height of 225, so the box ends at 235,
    // below the last button, which ends at 220.
    gui.Box({10, 10, 200, 150 + 25 * n}, kTitle);
    gui.Label({20, 30, 180, 20}, "Target Volume : " + TwoDecimals(TargetVolume));
    gui.Label({20, 50, 180, 20}, "Time to Fade : " + TwoDecimals(TimeToFade));
    gui.Label({20, 70, 180, 20}, "Crossfade Ratio : " + TwoDecimals(CrossFadeRatio));
    // Copy the names: a click may change what is current, not the list.
    for (size_t i = 0; i < clips_.size(); ++i) {
        const float y = 100 + 25 * static_cast<float>(i);
        const std::string name = clips_[i].first;
        engine::AudioSource* current = current_.Get();
        // This is worked out before the button is handled, so a click shows in the mark on the
        // next repaint.
        const bool isCurrent = current && current->clip == clips_[i].second;
        if (gui.Button({20, y, 40, 20}, "Play")) Play(name);
        gui.Label({70, y, 1000, 20}, std::string("[") + (isCurrent ? "X" : "_") + "] " + name);
    }
    if (gui.Button({20, 100 + 25 * n, 180, 20}, "Stop")) Stop();
    if (gui.Button({20, 125 + 25 * n, 180, 20}, "Stop Immediately")) StopImmediately();
}
