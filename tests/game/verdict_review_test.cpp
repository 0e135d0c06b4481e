// The review request of the case-closed panel: asked on the final page of
// cases 10 and 30 only, every time that page is shown, through the store's
// review service (here the simulated store); a failing store ends silently.
#include "verdict_fixture.h"

namespace {

using test::kClear;
using engine::review::ReviewErrorCode;

struct Review : test::VerdictFixture {
    void SolveToFinalPage(int stage) {
        Investigated(stage);
        ASSERT_TRUE(Enter(stage));
        engine::Log::SetDebugEnabled(true);  // the boot turns it off outside development runs
        AnswerRight();
        h.RunFrames(510);
        Tap(kClear + "DoukiView/Next");
        Tap(kClear + "DoukiView/Next");
        ASSERT_EQ(Closed()->view_type, ClearView::kFinalPage);
    }
    int Requests() {
        int n = 0;
        for (auto& l : log.debug) n += l == "レビュー依頼";
        return n;
    }
};

struct ReviewByStage : Review, ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(ReviewByStage, OnlyCasesTenAndThirtyAskOnTheirFinalPage) {
    auto [stage, asks] = GetParam();
    SolveToFinalPage(stage);
    h.RunFrames(3);
    EXPECT_EQ(Requests(), asks ? 1 : 0);
    EXPECT_EQ(review->RequestCount(), asks ? 1 : 0);
    EXPECT_EQ(review->CardShown(), asks);
}

INSTANTIATE_TEST_SUITE_P(Stages, ReviewByStage,
                         ::testing::Values(std::pair{10, true}, std::pair{30, true}, std::pair{20, false},
                                           std::pair{40, false}, std::pair{9, false}));

TEST_F(Review, EveryShowingOfTheFinalPageAsksAgain) {
    SolveToFinalPage(10);
    h.RunFrames(3);
    ASSERT_TRUE(review->CardShown());
    ASSERT_TRUE(h.Tap("ReviewCardCanvas/Card/NotNow"));
    h.RunFrames(2);
    EXPECT_FALSE(review->CardShown());
    Tap(kClear + "ClearPage/StageSelect");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
    SolveToFinalPage(10);  // a replay of the case
    h.RunFrames(3);
    EXPECT_EQ(Requests(), 2);
    EXPECT_EQ(review->RequestCount(), 2);
    EXPECT_EQ(review->CardsShown(), 2);
}

TEST_F(Review, AFailingStoreEndsTheRequestSilently) {
    review->Settings().requestError = ReviewErrorCode::ApiNotAvailable;
    SolveToFinalPage(30);
    const size_t errors = log.errors.size();
    const size_t lines = log.debug.size();
    h.RunFrames(5);
    EXPECT_EQ(review->RequestCount(), 1);
    EXPECT_EQ(review->LaunchCount(), 0);
    EXPECT_FALSE(review->CardShown());
    EXPECT_EQ(log.errors.size(), errors);
    EXPECT_EQ(log.debug.size(), lines);
    Tap(kClear + "ClearPage/NextStage");  // the player goes on as ever
    EXPECT_TRUE(RunThroughLoading("GamePlayScene"));
}

TEST_F(Review, TheRequestEndsWithThePanel) {
    review->Settings().delaySeconds = 2;
    SolveToFinalPage(10);
    Tap(kClear + "ClearPage/StageSelect");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
    h.RunSeconds(3);  // the store's late answer finds nobody waiting
    EXPECT_EQ(review->RequestCount(), 1);
    EXPECT_EQ(review->LaunchCount(), 0);
    EXPECT_FALSE(review->CardShown());
}

}  // namespace
