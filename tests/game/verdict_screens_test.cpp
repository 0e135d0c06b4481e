// Renders the deduction and result screens to build/tests/screenshots/
// through the software renderer, at the three window sizes of test::kPlayerWindows, for
// people to look at. The checks only make sure each picture was written.
#include <filesystem>

#include "verdict_fixture.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

using VerdictScreens = test::ScreenShots<test::VerdictFixture>;

TEST_P(VerdictScreens, TheDeductionAndTheResultPages) {
    Investigated(40);
    ASSERT_TRUE(Enter(40));
    PickCandidate(2);
    Decide(1);
    Decide(4);
    Shot("verdict_culprits_two_chosen");
    Tap(SuspectButton(2));
    Shot("verdict_culprit_card");
    Tap(test::kCulprit + "Detail/Card/Kettei");
    Shot("verdict_third_culprit_refused");
    Tap(test::kCulprit + "Card/Next");
    Shot("verdict_confirmation");
    Tap(test::kDialog + "Yes");
    h.RunFrames(90);
    Shot("verdict_suspense");

    Investigated(12);
    ASSERT_TRUE(Enter(12));
    Tap(nodes::kSuiriButton);
    Tap(test::kSuiri + "Edge2/Kouho2");
    Shot("verdict_question_choice");
    Tap(test::kSuiri + "Next");
    Shot("verdict_culprits_three");
    Tap(test::kCulprit + "Card/Close");
    Tap(test::kSuiri + "Close");
    AnswerRight();
    h.RunFrames(210 + 48);  // 0.8 s into the effect: the stamp has landed, the light sweeps
    Shot("verdict_success_effect");
    h.RunFrames(150);
    Shot("verdict_stage12_first_view");
    h.RunFrames(150);
    Shot("verdict_stage12_explanation");
    Tap(test::kClear + "DoukiView/Next");
    Shot("verdict_stage12_motive");
    Tap(test::kClear + "DoukiView/Next");
    Shot("verdict_stage12_final_page");

    Tap(test::kClear + "ClearPage/StageSelect");
    for (int i = 0; i < 600 && h.engine.ActiveSceneName() != "LoadingScene"; ++i) h.RunFrames(1);
    Shot("loading_after_final_page");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
    Investigated(7);
    ASSERT_TRUE(Enter(7));
    AnswerWrong();
    h.RunFrames(210 + 80);  // the second cover has faded out
    Shot("verdict_wrong_answer");
    Tap(test::kGameOver + "Hint");
    Shot("verdict_hint");
}

INSTANTIATE_TEST_SUITE_P(Shapes, VerdictScreens, test::kPlayerWindows, test::WindowName);

}  // namespace
