#pragma once
// Implemented by the component that takes a rewarded video's outcome (the
// investigation controller, on the object tagged "Manager").
#include "ads/RewardType.h"

class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;
    /// true once the player earned the reward; false when no video could be shown.
    virtual void FinishReward(bool isSuccess, REWARD_TYPE rt) = 0;
};
