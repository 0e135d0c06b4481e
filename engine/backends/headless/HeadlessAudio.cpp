/*
 * Simulates playback without sound: requests look up a source by id, change its state and append
 * an event stamped with the frame counter, and those for an unknown id do nothing. Tick then moves
 * positions and one-shots on by the frame's real time. Alongside this, files that are asked for or
 * still sounding are reported to the keeper, and the clip names in held_ go when the keeper gives
 * their files up.
 */
#include "engine/backends/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Engine.h"

namespace engine {

AudioSourceId HeadlessAudio::CreateSource(std::string name) {
    // Ids count up from 1 and are not reused, so an id kept after its source was destroyed finds
    // nothing.
    const AudioSourceId id = nextId_++;
    sources_[id].name = std::move(name);
    return id;
}

void HeadlessAudio::DestroySource(AudioSourceId id) {
    // Recorded before the erase, because the event needs the name stored in the source.
    if (SourceState* s = Get(id)) Record({Kind::Destroy, s->name});
    sources_.erase(id);
}

HeadlessAudio::SourceState* HeadlessAudio::Get(AudioSourceId id) {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

void HeadlessAudio::Record(Event e) {
    e.frame = frame_;
    events_.push_back(std::move(e));
}

void HeadlessAudio::Hold(const AudioClip& clip) {
    if (!clip) return;
    // Asked before Heard reports the file below; the other way round, a first load would go
    // unrecorded.
    if (!keeper_.Holds(*clip.file)) {
        loads_.push_back({clip.name, frame_});
        held_[*clip.file] = clip.name;
    }
    keeper_.Heard(*clip.file, nowNs_);
}

std::vector<std::string> HeadlessAudio::HeldClips() const {
    std::vector<std::string> names;
    for (const auto& [file, name] : held_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void HeadlessAudio::Play(AudioSourceId id, const AudioClip& clip, bool loop, float volume) {
    SourceState* s = Get(id);
    if (!s) return;
    Hold(clip);
    s->clip = clip.name;
    // An empty clip leaves no file name, and Tick uses that to skip reporting it to the keeper.
    s->file = clip ? *clip.file : std::string();
    s->clipLength = clip.lengthSeconds;
    s->loop = loop;
    s->volume = volume;
    s->playing = true;
    // Playing again restarts from the beginning, even with the same clip; one-shots under way on
    // the source go on.
    s->position = 0;
    Event e{Kind::Play, s->name, clip.name};
    e.volume = volume;
    e.loop = loop;
    Record(e);
}

void HeadlessAudio::Stop(AudioSourceId id) {
    SourceState* s = Get(id);
    if (!s) return;
    s->playing = false;
    s->position = 0;
    s->oneShotsLeft.clear();
    s->oneShotFiles.clear();
    Record({Kind::Stop, s->name});
}

void HeadlessAudio::SetVolume(AudioSourceId id, float volume) {
    SourceState* s = Get(id);
    // Setting the volume it already has records nothing, so the events show changes rather than
    // calls.
    if (!s || s->volume == volume) return;
    s->volume = volume;
    Event e{Kind::Volume, s->name};
    e.volume = volume;
    Record(e);
}

void HeadlessAudio::SetLoop(AudioSourceId id, bool loop) {
    SourceState* s = Get(id);
    if (!s || s->loop == loop) return;
    s->loop = loop;
    Event e{Kind::Loop, s->name};
    e.loop = loop;
    Record(e);
}

void HeadlessAudio::PlayOneShot(AudioSourceId id, const AudioClip& clip, float scale) {
    SourceState* s = Get(id);
    if (!s) return;
    Hold(clip);
    // The two lists run in parallel: entry i of both is the same one-shot, so they must grow and
    // shrink together.
    s->oneShotsLeft.push_back(clip.lengthSeconds);
    s->oneShotFiles.push_back(clip ? *clip.file : std::string());
    Event e{Kind::OneShot, s->name, clip.name};
    e.volume = s->volume;
    e.scale = scale;
    e.gain = OneShotGain(scale);
    Record(e);
}

bool HeadlessAudio::IsPlaying(AudioSourceId id) const {
    auto it = sources_.find(id);
    // One-shots count as playing here, while PositionSeconds looks at the source's own clip alone
    // and gives 0 when just one-shots sound.
    return it != sources_.end() && (it->second.playing || !it->second.oneShotsLeft.empty());
}

float HeadlessAudio::PositionSeconds(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it != sources_.end() && it->second.playing ? it->second.position : 0.0f;
}

void HeadlessAudio::Tick(Engine& engine, float realDt) {
    ++frame_;
    nowNs_ = engine.TimeNs();
    for (auto& [id, s] : sources_) {
        if (s.playing) {
            s.position += realDt;
            if (s.position >= s.clipLength) {
                // Keeps the overshoot: a 2 s loop at 2.5 s goes on from 0.5 s. A zero length
                // cannot be wrapped, as fmod by 0 gives NaN, so such a clip stops even when
                // looping.
                if (s.loop && s.clipLength > 0)
                    s.position = std::fmod(s.position, s.clipLength);
                else
                    s.playing = false, s.position = 0;
            }
        }
        // Comes after the end check, so a clip that finished in this frame no longer counts as
        // heard.
        if (s.playing && !s.file.empty()) keeper_.Heard(s.file, nowNs_);
        // Walks backwards, so erasing entry i does not shift the ones still to be visited.
        for (size_t i = s.oneShotsLeft.size(); i-- > 0;) {
            s.oneShotsLeft[i] -= realDt;
            if (s.oneShotsLeft[i] > 0) {
                if (!s.oneShotFiles[i].empty()) keeper_.Heard(s.oneShotFiles[i], nowNs_);
            } else {
                s.oneShotsLeft.erase(s.oneShotsLeft.begin() + static_cast<std::ptrdiff_t>(i));
                s.oneShotFiles.erase(s.oneShotFiles.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // Must follow the loop: by now everything still sounding has been reported for this time.
    for (const std::string& file : keeper_.TakeUnheard(nowNs_)) held_.erase(file);
}

std::vector<HeadlessAudio::Event> HeadlessAudio::EventsOf(Kind kind) const {
    std::vector<Event> out;
    for (const Event& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

const HeadlessAudio::SourceState* HeadlessAudio::FindSource(std::string_view name) const {
    // Goes in id order, so of two sources with one name the earlier created is found.
    for (const auto& [id, s] : sources_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
