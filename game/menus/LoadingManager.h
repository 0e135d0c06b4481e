#pragma once
// The loading scene's controller, between any two scenes: spins its icon for
// 1.5 s and then loads the scene the game manager names (the title when none
// is named yet). Before a case it also makes sure the case's pictures and
// music are on the device (a browser downloads them while the icon spins):
// it waits for them after the spin, and when they fail or take too long it
// says so and goes back to the case list.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Platform.h"

class LoadingManager : public engine::Component {
public:
    engine::ObjectRef icon;  // the element that spins

    static constexpr float kSpinSeconds = 1.5f;
    static constexpr float kSpinDegrees = -1000.f;  // clockwise as the player sees it
    /// How long after the spin a case's download may still take.
    static constexpr float kFetchTimeoutSeconds = 30.f;
    static constexpr const char* kFetchFailedText =
        "事件のデータを読み込めませんでした。\n通信環境をご確認のうえ、もう一度お試しください。";

    /// The asset path prefixes a case reads: its crime scene, suspects,
    /// evidence and the investigation's music.
    static std::vector<std::string> CaseAssets(int stage);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Animate();
    /// The least ready of the next scene's assets (Here when it needs none).
    engine::AssetArrival NextSceneAssets();
    void GiveUpOnCase();
};
