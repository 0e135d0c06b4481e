#pragma once
// The wrong-answer panel: four ways on — back to the stage select, retry,
// a hint, or the answer by video. Showing it swaps the bottom banner for
// the medium rectangle.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameOverView : public engine::Component {
public:
    /// 1 stage select, 2 retry, 3 hint, 4 the answer by video.
    static inline engine::Event<int32_t> Select;

    /// Showing swaps the banners (rectangle on, bottom banner off) first;
    /// hiding leaves the ads as they are.
    void Status(bool isshow);
    void TapStageSelect();
    void TapRetry();
    void TapHint();
    void TapAnswer();
};
