// The player hears once, at the top of the screen, that progress cannot be
// saved just now, whichever scene is up, and the card goes by itself.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "data/SaveTroubleNotice.h"
#include "engine/ui/Text.h"

namespace {

class SaveNoticeTest : public test::GameFixture {};

TEST_F(SaveNoticeTest, AStoreThatStopsSavingIsToldOnceForAFewSecondsAcrossScenes) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(h.Find("SaveNotice"), nullptr) << "nothing while saving works";

    store->MarkStandIn();  // what the store does when its writes begin to fail
    h.RunFrames(1);
    ASSERT_TRUE(Shown("SaveNotice/Card/Message"));
    EXPECT_EQ(h.Find("SaveNotice/Card/Message")->GetComponent<engine::Text>()->text, SaveTroubleNotice::kText);

    Tap("TitleCanvas/Start");  // a tap passes through to the title below
    ASSERT_TRUE(RunUntilScene("GamePlayScene"));
    h.RunSeconds(SaveTroubleNotice::kShowSeconds);
    EXPECT_FALSE(Shown("SaveNotice/Card/Message")) << "gone by itself, also over another scene";
    h.RunSeconds(10);
    EXPECT_FALSE(Shown("SaveNotice/Card/Message")) << "told once";
}

}  // namespace
