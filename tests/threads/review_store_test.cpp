// The store's review service: the simulated store answers from its worker
// thread through the main-thread queue, draws its card for a launched flow,
// and follows the settings tests give it; a desktop run without a store
// answers with an error code.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/backends/simulated/SimulatedReviewStore.h"
#include "engine/review/NoStoreReview.h"

namespace {

using namespace engine::review;

// Gives each test an engine with an empty scene and a simulated store as its review service. The
// engine owns the store; `store` is a plain pointer for changing its settings and reading its
// state, good only until the service is replaced.
struct ReviewStore : ::testing::Test {
    engine::Harness h;
    SimulatedReviewStore* store = nullptr;
    void SetUp() override {
        h.engine.RegisterScene("Empty", [](engine::Engine&) {});
        h.engine.LoadSceneNow("Empty");
        auto s = std::make_unique<SimulatedReviewStore>(h.engine);
        // Taken before the move, which leaves `s` empty.
        store = s.get();
        h.engine.SetService<ReviewService>(std::move(s));
    }
    /// A request answered without error, and its information.
    ReviewInfo Granted() {
        // Two frames are needed: in the first the worker posts its answer, in the second the main
        // thread runs it. The checks are EXPECTs, so a failure is recorded and the caller still
        // gets a result.
        auto request = store->RequestReviewFlow();
        h.RunFrames(2);
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
        return request->Result();
    }
};

TEST_F(ReviewStore, ARequestIsAnsweredInTheFrameAfterTheStoresTick) {
    auto request = store->RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    h.RunFrames(1);  // the worker posts the answer during this frame's Tick
    EXPECT_FALSE(request->IsDone());
    h.RunFrames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
    // A granted request carries a non-zero flow id; zero is what a failed one leaves.
    EXPECT_NE(request->Result().flowId, 0u);
}

TEST_F(ReviewStore, TheDelayHoldsTheAnswerBackInGameTime) {
    store->Settings().delaySeconds = 0.5f;
    auto request = store->RequestReviewFlow();
    // The answer is still out after 30 frames and in by 32, which brackets the half second from
    // both sides.
    h.RunFrames(30);
    EXPECT_FALSE(request->IsDone());
    h.RunFrames(2);
    EXPECT_TRUE(request->IsDone());
}

TEST_F(ReviewStore, AnErrorCodeComesWithoutInformation) {
    store->Settings().requestError = ReviewErrorCode::ApiNotAvailable;
    auto request = store->RequestReviewFlow();
    h.RunFrames(2);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::ApiNotAvailable);
    // The task still ends, so a caller has to look at the error and not just at IsDone.
    EXPECT_EQ(request->Result().flowId, 0u);
}

TEST_F(ReviewStore, ALaunchedFlowShowsTheCardUntilThePlayerSendsStars) {
    ReviewInfo info = Granted();
    auto launch = store->LaunchReviewFlow(info);
    h.RunFrames(1);
    ASSERT_TRUE(store->CardShown());
    EXPECT_FALSE(h.Find("ReviewCardCanvas/Card/Submit")->ActiveSelf());  // no stars given yet
    // The star makes Submit tappable at once; no frame is run between the two taps.
    ASSERT_TRUE(h.Tap("ReviewCardCanvas/Card/Star4"));
    ASSERT_TRUE(h.Tap("ReviewCardCanvas/Card/Submit"));
    EXPECT_FALSE(store->CardShown());
    EXPECT_EQ(store->LastStars(), 4);
    // Submit closes the card inside the tap, but the launch task ends only with the next frame.
    EXPECT_FALSE(launch->IsDone());
    h.RunFrames(1);
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
}

TEST_F(ReviewStore, ReplacingTheStoreTakesItsCardAlong) {
    ReviewInfo info = Granted();
    store->LaunchReviewFlow(info);
    h.RunFrames(1);
    ASSERT_TRUE(store->CardShown());
    // The card's canvas is kept across scenes; its buttons must not outlive the store.
    h.engine.SetService<ReviewService>(std::make_unique<SimulatedReviewStore>(h.engine));
    // `store` still names the replaced service, so from here on the checks go through the harness.
    // The canvas is hidden first and is gone from the scene after one more frame.
    EXPECT_FALSE(h.Tap("ReviewCardCanvas/Card/Star4")) << "hidden at once";
    h.RunFrames(1);
    EXPECT_EQ(h.Find("ReviewCardCanvas"), nullptr);
}

TEST_F(ReviewStore, ADismissingPlayerClosesTheCardAtOnce) {
    store->Settings().dismissed = true;
    auto launch = store->LaunchReviewFlow(Granted());
    h.RunFrames(1);
    // CardsShown counts cards over time, whereas CardShown tells whether one is up now. The count
    // proves that a card did appear before it was dismissed.
    EXPECT_EQ(store->CardsShown(), 1);
    h.RunFrames(2);
    EXPECT_FALSE(store->CardShown());
    EXPECT_TRUE(launch->IsDone());
    // The launch ends although no stars were given, so a finished task does not mean that the
    // player left a review.
    EXPECT_EQ(store->LastStars(), 0);
}

TEST_F(ReviewStore, InformationThatWasNeverHandedOutIsRefused) {
    // This test makes no request first, so no flow id has been given out and 42 cannot match one.
    auto launch = store->LaunchReviewFlow(ReviewInfo{42});
    h.RunFrames(2);
    ASSERT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::InvalidRequest);
    // The refusal comes without a card ever being drawn.
    EXPECT_EQ(store->CardsShown(), 0);
}

TEST_F(ReviewStore, ManyRequestsAreAllAnsweredAndADroppedTaskIsHarmless) {
    std::vector<std::shared_ptr<ReviewTask<ReviewInfo>>> tasks;
    for (int i = 0; i < 64; ++i) tasks.push_back(store->RequestReviewFlow());
    store->RequestReviewFlow();  // nobody keeps this one
    h.RunFrames(2);
    for (auto& t : tasks) EXPECT_TRUE(t->IsDone());
    // The 64 kept requests and the dropped one: a request counts whether or not its task is still
    // held.
    EXPECT_EQ(store->RequestCount(), 65);
}

TEST(NoStore, ADesktopRunAnswersStoreNotFoundInTheNextFrame) {
    engine::Harness h;
    NoStoreReview service(h.engine);
    auto request = service.RequestReviewFlow();
    // Even without a store the answer is not ready inside the call, so callers can wait for it in
    // the same way. One frame is enough here, where the simulated store needs two.
    EXPECT_FALSE(request->IsDone());
    h.RunFrames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::StoreNotFound);
}

}  // namespace
