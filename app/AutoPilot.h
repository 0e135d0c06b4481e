#pragma once
// The game playing itself, for tests of the real binary (`--autoplay SEED`):
// from the title it plays case after case as a player would, tapping
// through SDL's own event queue, and says on standard output what it
// reached, one flushed line each:
//   autoplay: started            its first frame
//   autoplay: stage NN           a case opened
//   autoplay: case-closed NN     the case-closed panel is up and its clear is written
//   autoplay: answers wrongly, then retries / then buys the answer
//   autoplay: stuck WHAT         it waited in vain (it then starts over from the scene it is in)
// It takes the next case not yet cleared; once all forty are, cases at
// random. Now and then it answers wrongly and retries, or buys the answer
// with the rewarded video. The route itself is the case player's.
//
// Each attempt at a case draws its choices afresh from the seed, the case
// and how many times that case was opened before: a run that starts at case
// N plays case N as a run that played up to it does.
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "CasePlayer.h"
#include "engine/core/Service.h"

namespace engine {
class Engine;
}

class AutoPilot : public engine::Service, private caseplayer::Tapper {
public:
    /// Plays `engine` (which owns this service) with choices drawn from `seed`.
    AutoPilot(engine::Engine& engine, uint64_t seed);
    ~AutoPilot() override;

    void Tick(engine::Engine& engine, float realDt) override;
    /// Always: the pilot looks at the screen in every frame.
    bool NeedsFrames() const override { return true; }

private:
    using Task = caseplayer::CasePlayer::Task;

    /// A left click (down and up) pushed to SDL's queue, in window points.
    bool TapAt(engine::Vec2 screen) override;
    void Say(const std::string& line);
    void WatchForClear();
    Task Main();
    Task FromStageSelect();
    Task PlayCase();

    engine::Engine& engine_;
    caseplayer::CasePlayer player_;
    std::mt19937_64 rng_;  // the pilot's choices (reduced by modulo: the same on every library)
    uint64_t seed_;
    std::map<int, int> attempts_;  // by stage: how many times it was opened
    Task main_;
    bool started_ = false;
    int closedStage_ = 0;  // the stage whose case-closed line was printed, while its panel is up
};
