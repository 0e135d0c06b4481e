#include "ads/AdDevPanel.h"

#include "data/GameManager.h"
#include "data/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace {

void ShowTestInterstitial() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Interstitials start at stage 3; the dev button borrows that stage.
    const int32_t stage = GameManager::StageNumber();
    if (stage < 3) GameManager::StageNumber(3);
    if (!gm->CheckInterstitial()) engine::Log::Debug("dev: no interstitial is loaded yet");
    gm->ShowInterstitial();
    GameManager::StageNumber(stage);
}

void ShowTestReward() {
    if (GameManager* gm = GameManager::Instance()) gm->ShowReward(REWARD_TYPE::HINT);
}

}  // namespace

// The buttons' look is the content's template; what they do is wired here.
void AdDevPanel::Tick(engine::Engine& e, float) {
    if (asked_) return;
    asked_ = true;  // a missing template is logged once, not every frame
    engine::Object* canvas = e.Instantiate(templates::kDevAdButtons, nullptr);
    if (!canvas) return;
    e.DontDestroyOnLoad(canvas);
    auto wire = [canvas](const char* name, void (*action)()) {
        engine::Object* o = canvas->Find(name);
        if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr) button->OnClick(action);
    };
    wire("Interstitial", ShowTestInterstitial);
    wire("Rewarded", ShowTestReward);
}
