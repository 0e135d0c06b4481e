#pragma once
// The real game on the headless backend, set up as a player's device would
// be (progress store, simulated ad network and review store, sound, a web
// service for the contact form) and driven in whole frames. Shared by the
// monkey, churn and corrupt modes.
//
// It watches the error log: every line the game writes there is checked
// against the lines the game is known to write on purpose (an ad that did
// not load, say); any other line is an unexpected error, kept for the mode.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "StressWeb.h"
#include "engine/store/KeyValueStore.h"

namespace stress {

class GameRig {
public:
    /// The game reads and writes `store` (a fresh MemoryStore when null),
    /// which the rig's engine owns.
    explicit GameRig(std::unique_ptr<engine::KeyValueStore> store = nullptr);
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

private:
    // Declared first: the log is watched from before the game starts.
    std::vector<std::string> prefixes_;
    std::vector<std::string> errors_, unexpected_;
    int sink_ = -1;
    kit::HeadlessGame game_;

public:
    engine::Harness& h = game_.h;
    // The game's services, as they are at each use.
    kit::Live<engine::KeyValueStore> store = game_.LiveStore();
    kit::Live<engine::ads::SimulatedAdNetwork> ads = game_.Ads();
    kit::Live<engine::review::SimulatedReviewStore> review = game_.Review();
    kit::Live<engine::HeadlessAudio> audio = game_.Audio();
    kit::Live<StressWeb> web = game_.Service<StressWeb>();

    /// Loads the splash scene, as the app does at start.
    void Boot();
    /// One frame of 1/60 s.
    void Frame();
    /// Runs `seconds` of game time; frames in which nothing can happen are
    /// jumped over in one step (as long as `seconds` allows), so that long
    /// waits cost little.
    void Wait(double seconds);
    /// Runs frames (jumping idle ones) until `done` or `seconds` of game time
    /// have passed; full-screen ads are closed as soon as they can be.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// True when nothing is due: no control to tap would be needed to see
    /// the screen change (no timer, routine, tween, request or ad pending).
    bool Idle() const;

    /// Error-log lines the game is not known to write, since the last call.
    std::vector<std::string> TakeUnexpectedErrors();
    /// Every error-log line since the last call (expected ones included).
    std::vector<std::string> TakeErrors();
    /// Lines starting with `prefix` are expected from now on.
    void ExpectErrorsStartingWith(std::string prefix);

private:
    int WatchLog();
    void Housekeeping();
};

}  // namespace stress
