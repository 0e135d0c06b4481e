#pragma once
// The persistent game manager: lives from the splash scene to the end of the
// run (tag "GameManager"). Holds the stage being played and the scene the
// loading scene opens next (class-wide), and the run's all-clear flag; it
// also owns the advertising and the network watch.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/SceneSingleton.h"

class GameManager : public SceneSingleton<GameManager> {
public:
    static constexpr const char* kTypeName = "GameManager";

    /// The stage (1 to 40) being played or about to be played; 0 at start.
    static int32_t StageNumber() { return stageNumber; }
    static void StageNumber(int32_t value) { stageNumber = value; }
    /// The scene the loading scene opens next; empty until the first change.
    static const std::string& CurrentScene() { return currentscene; }
    static void CurrentScene(std::string value) { currentscene = std::move(value); }
    /// Set when the player goes on from the last case; the title consumes it.
    bool isAllClear() const { return isallclear; }
    void isAllClear(bool value) { isallclear = value; }

    /// The scene-change convention: remember `target`, then load the loading
    /// scene, which opens it.
    static void ChangeScene(std::string_view target);

    /// One reachability check of the network watch (and its transition).
    void CheckNetwork();

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;

private:
    static inline int32_t stageNumber = 0;
    static inline std::string currentscene;
    bool isallclear = false;
};
