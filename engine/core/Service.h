#pragma once
// Engine services plugged in by the app or a test: audio, web, advertising
// and the like. Each is owned by the engine, gets a Tick at the start of
// every frame (after posted work, before input), and is destroyed after the
// last scene object, so components may use it until their OnDestroy.
namespace engine {

class Engine;

class Service {
public:
    virtual ~Service() = default;
    /// Once per frame on the main thread, also while the game clock is
    /// paused (a full-screen ad is up), with the frame's real step in seconds.
    virtual void Tick(Engine& engine, float realDt) {}
    /// True while the service needs frames even though nothing else moves
    /// (a request under way, a fade on screen).
    virtual bool NeedsFrames() const { return false; }
};

}  // namespace engine
