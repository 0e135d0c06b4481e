// The whole game played headless: forty cases solved from the record, then
// forty answers bought after a wrong verdict, ending on the title's
// all-clear panel. Simulated time; it runs in CI.
#include <gtest/gtest.h>

#include "AutoPlay.h"
#include "data/Const.h"
#include "data/GameManager.h"

namespace {

TEST(AutoPlay, EveryCaseIsSolvedThenBoughtAndTheTitleCelebrates) {
    kit::AutoPlayer player;
    ASSERT_TRUE(player.PlayAll()) << player.Error();
    EXPECT_EQ(player.CasesPlayed(), 80);
    for (int stage = 1; stage <= 40; ++stage) EXPECT_EQ(player.Get(Const::ClearKey(stage)), stage);
    EXPECT_EQ(player.Get("ALL_CLEAR"), 1);
    EXPECT_EQ(player.Get("CLEAR_REVIEW"), 1);
    EXPECT_TRUE(player.Shown("TitleCanvas/OkView"));
    EXPECT_EQ(GameManager::StageNumber(), 40);
    GameManager::StageNumber(0);
}

}  // namespace
