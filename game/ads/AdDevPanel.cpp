#include "ads/AdDevPanel.h"

#include "data/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/Builder.h"
#include "ui/Style.h"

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

void AdDevPanel::Tick(engine::Engine& e, float) {
    if (canvas_) return;
    engine::Object* canvas = ui::MakeCanvas(e, "AdDevCanvas", 25000);
    e.DontDestroyOnLoad(canvas);
    engine::Object* a = ui::MakeButton(canvas, "Interstitial", "DEV 全画面広告", style::SlateLight, style::LightText,
                                       ShowTestInterstitial, style::SmallSize);
    ui::Rect(a).Place({1, 0}, {-236, 8}, {220, 56});
    engine::Object* b = ui::MakeButton(canvas, "Rewarded", "DEV 動画リワード", style::SlateLight, style::LightText,
                                       ShowTestReward, style::SmallSize);
    ui::Rect(b).Place({1, 0}, {-8, 8}, {220, 56});
    canvas_ = canvas;
}
