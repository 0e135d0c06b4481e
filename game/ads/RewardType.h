#pragma once
// What a rewarded video unlocks.
#include <cstdint>

enum class REWARD_TYPE : int32_t {
    HINT = 0,         // the hint the player asked for
    SKIP = 1,         // the answer: the case is closed as if solved
    ITEM_KAIHOU = 2,  // the evidence item the player tapped
};
