#pragma once
// The review service of a plain desktop run: there is no store, so every
// request answers StoreNotFound (in the next frame, as a store would answer
// later), and a launch ends at once.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/review/ReviewService.h"

namespace engine::review {

class NoStoreReview : public ReviewService {
public:
    /// Posts its answers to `engine`, which owns this service.
    explicit NoStoreReview(Engine& engine) : engine_(engine) {}

    std::shared_ptr<ReviewTask<ReviewInfo>> RequestReviewFlow() override {
        auto task = std::make_shared<ReviewTask<ReviewInfo>>();
        engine_.Queue().Post([task] { task->Complete(ReviewErrorCode::StoreNotFound); });
        return task;
    }
    std::shared_ptr<ReviewTask<FlowEnded>> LaunchReviewFlow(const ReviewInfo&) override {
        auto task = std::make_shared<ReviewTask<FlowEnded>>();
        engine_.Queue().Post([task] { task->Complete(ReviewErrorCode::StoreNotFound); });
        return task;
    }

private:
    Engine& engine_;
};

}  // namespace engine::review
