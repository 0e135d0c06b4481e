#include "engine/backends/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSourceId HeadlessAudio::CreateSource(std::string name) {
    const AudioSourceId id = nextId_++;
    sources_[id].name = std::move(name);
    return id;
}

void HeadlessAudio::DestroySource(AudioSourceId id) {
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

void HeadlessAudio::Play(AudioSourceId id, const AudioClip& clip, bool loop, float volume) {
    SourceState* s = Get(id);
    if (!s) return;
    s->clip = clip.name;
    s->clipLength = clip.lengthSeconds;
    s->loop = loop;
    s->volume = volume;
    s->playing = true;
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
    Record({Kind::Stop, s->name});
}

void HeadlessAudio::SetVolume(AudioSourceId id, float volume) {
    SourceState* s = Get(id);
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
    s->oneShotsLeft.push_back(clip.lengthSeconds);
    Event e{Kind::OneShot, s->name, clip.name};
    e.volume = s->volume;
    e.scale = scale;
    e.gain = OneShotGain(scale);
    Record(e);
}

bool HeadlessAudio::IsPlaying(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it != sources_.end() && (it->second.playing || !it->second.oneShotsLeft.empty());
}

float HeadlessAudio::PositionSeconds(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it != sources_.end() && it->second.playing ? it->second.position : 0.0f;
}

void HeadlessAudio::Tick(Engine&, float realDt) {
    ++frame_;
    for (auto& [id, s] : sources_) {
        if (s.playing) {
            s.position += realDt;
            if (s.position >= s.clipLength) {
                if (s.loop && s.clipLength > 0)
                    s.position = std::fmod(s.position, s.clipLength);
                else
                    s.playing = false, s.position = 0;
            }
        }
        for (float& left : s.oneShotsLeft) left -= realDt;
        std::erase_if(s.oneShotsLeft, [](float left) { return left <= 0; });
    }
}

std::vector<HeadlessAudio::Event> HeadlessAudio::EventsOf(Kind kind) const {
    std::vector<Event> out;
    for (const Event& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

const HeadlessAudio::SourceState* HeadlessAudio::FindSource(std::string_view name) const {
    for (const auto& [id, s] : sources_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
