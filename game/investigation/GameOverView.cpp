/*
 * Turns each button into a tap sound and one Select event. The panel neither hides itself nor
 * restores the bottom banner on a choice; the listener has to do both where needed.
 */
#include "investigation/GameOverView.h"

#include "data/GameManager.h"
#include "engine/core/Object.h"
#include "investigation/PanelSound.h"

void GameOverView::Status(bool isshow) {
    if (isshow)
        if (GameManager* gm = GameManager::Instance()) {
            gm->RectangleAds(true);
            gm->BannerAds(false);
        }
    GetObject().SetActive(isshow);
}

void GameOverView::TapStageSelect() {
    PlayTap();
    Select.Raise(kStageSelect);
}

void GameOverView::TapRetry() {
    PlayTap();
    Select.Raise(kRetry);
}

void GameOverView::TapHint() {
    PlayTap();
    Select.Raise(kHint);
}

void GameOverView::TapAnswer() {
    PlayTap();
    Select.Raise(kAnswerByVideo);
}
