#pragma once
// Life in the verdict's suspense: while the slow cover hides the scene before
// a verdict (or before a bought answer is revealed), the accused's portrait
// (both in the last case; the true culprit for a bought answer) beats like a
// heart on the dark cover, with a ring that pulses out and a line of text.
// It lives on the cover itself, so it fades in and out with it and changes
// nothing of the suspense's length or order. The scene lays the layer out.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CoverView;
class GamePlayManager;

namespace engine {
class Image;
class Text;
}  // namespace engine

class SuspenseBeat : public engine::Component {
public:
    engine::Ref<CoverView> cover;        // the slow cover of the verdict
    engine::Ref<GamePlayManager> manager;
    engine::ObjectRef layer;             // shown while the suspense lasts
    std::vector<engine::ObjectRef> frames;         // portrait frames (two for the last case)
    std::vector<engine::Ref<engine::Image>> portraits;
    engine::ObjectRef ring;
    engine::Ref<engine::Text> line;
    float beatSeconds = 0.9f;  // one heartbeat: two thumps and a rest

    /// The suspects shown for the suspense starting now (1-based numbers).
    std::vector<int> Accused() const;

protected:
    void Update(float dt) override;

private:
    void Begin();
    float t_ = 0;
    bool on_ = false;
};
