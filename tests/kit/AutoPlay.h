#pragma once
// A headless player for the whole game: from the title (a fresh install) it
// plays every one of the forty cases from the stage select to the
// case-closed final page, answering from the case record (two culprits in
// case 40); a second pass answers wrongly, buys the answer with a rewarded
// video and reaches the clear as well, reads the epilogue and ends on the
// title's all-clear panel. The route is the case player's, tapping through
// the headless platform; ads that come up are closed as a player would.
//
// Time is simulated: while nothing on screen moves and nothing is due in
// the next frame, the clock jumps (in whole frames) to the next deadline.
// Shared by the autoplay test and the bench (no test framework here).
#include <string>

#include "CasePlayer.h"
#include "HeadlessGame.h"

namespace kit {

class AutoPlayer : private caseplayer::Tapper {
public:
    /// A fresh install of the game, its ads with fill and quick, its
    /// review card turned down.
    AutoPlayer();

    /// Plays both passes. False, with Error() saying where, when it got stuck.
    bool PlayAll();

    const std::string& Error() const { return player_.Error(); }
    double SimulatedSeconds() const { return simSeconds_; }
    double WallSeconds() const { return wallSeconds_; }
    int CasesPlayed() const { return casesPlayed_; }
    int Get(const std::string& key) const { return game_.Store().GetInt(key); }
    bool Shown(const std::string& path) const { return game_.Shown(path); }

private:
    using Task = caseplayer::CasePlayer::Task;
    bool TapAt(engine::Vec2 screen) override;
    Task Play();
    Task Solve(int stage, bool buy);

    HeadlessGame game_;
    caseplayer::CasePlayer player_;
    double simSeconds_ = 0, wallSeconds_ = 0;
    int casesPlayed_ = 0;
};

}  // namespace kit
