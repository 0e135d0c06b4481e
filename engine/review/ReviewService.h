#pragma once
// The store's in-app review service, as the game sees it: two asynchronous
// operations, each answered on the main thread at the start of a later frame.
//
//   1. RequestReviewFlow(): asks the store whether a review card may be
//      shown; answers with review information or an error code.
//   2. LaunchReviewFlow(info): hands the card to the store; answers once the
//      flow has ended. Whether a card was shown, and what the player did with
//      it, is the store's matter and is not reported.
//
// A caller polls the returned task (for example from a routine with
// engine::WaitUntil). Tasks are shared: a caller that goes away before the
// answer simply drops its handle, and the late answer lands in a task no one
// reads any more.
#include <cstdint>
#include <memory>

#include "engine/core/Service.h"

namespace engine::review {

/// The store's answer codes. Anything but NoError ends a review attempt.
enum class ReviewErrorCode : int32_t {
    NoError = 0,
    ApiNotAvailable = -1,  // the store's review service is not on this device
    StoreNotFound = -2,    // no store app at all (a desktop run)
    InvalidRequest = -3,   // launched with information that was not handed out
    InternalError = -100,
};

/// What a successful request hands out; only good for one launch.
struct ReviewInfo {
    uint64_t flowId = 0;  // 0: none
};

/// One asynchronous operation. Read and completed on the main thread only.
template <class T>
class ReviewTask {
public:
    bool IsDone() const { return done_; }
    /// NoError unless the operation failed; meaningful once done.
    ReviewErrorCode Error() const { return error_; }
    /// The answer; meaningful once done without error.
    const T& Result() const { return result_; }

    /// Called by a service, on the main thread, once.
    void Complete(ReviewErrorCode error, T result = {}) {
        if (done_) return;
        error_ = error;
        result_ = result;
        done_ = true;
    }

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    T result_{};
};

/// A launch answers with nothing but "the flow has ended".
struct FlowEnded {};

class ReviewService : public Service {
public:
    /// Starts a request for a review flow. The task is completed on the main
    /// thread at the start of a later frame, never within this call.
    virtual std::shared_ptr<ReviewTask<ReviewInfo>> RequestReviewFlow() = 0;
    /// Starts the review flow with information from a successful request.
    /// Completed like RequestReviewFlow once the flow has ended.
    virtual std::shared_ptr<ReviewTask<FlowEnded>> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace engine::review
