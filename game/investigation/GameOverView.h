#pragma once
// The wrong-answer panel: four ways on — back to the stage select, retry,
// a hint, or the answer by video. Showing it swaps the bottom banner for
// the medium rectangle.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameOverView : public engine::Component {
public:
    /// What Select carries.
    enum Choice : int32_t { kStageSelect = 1, kRetry = 2, kHint = 3, kAnswerByVideo = 4 };
    /// Raised with the player's Choice.
    static inline engine::Event<int32_t> Select;

    /// Showing swaps the banners (rectangle on, bottom banner off) first;
    /// hiding leaves the ads as they are.
    void Status(bool isshow);
    void TapStageSelect();
    void TapRetry();
    void TapHint();
    void TapAnswer();
};
