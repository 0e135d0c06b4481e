// Case 1 teaches by doing, on its first play: once the outline is closed the
// tip asks for one gesture at a time (drag the picture, pinch it, tap an
// item) and moves on when the player has done it. A replay opens as any case.
#include "GameFixture.h"
#include "engine/ui/Text.h"
#include "scenes/GamePlayNodes.h"
#include "touch/PinchScalingManager.h"

namespace nodes = play_nodes;

namespace {

struct Tutorial : test::GameFixture {
    const std::string kTip = nodes::kTutorialTip;
    std::string TipText() {
        if (!Shown(kTip)) return "";
        return h.Find(kTip + "/Text")->GetComponent<engine::Text>()->text;
    }
    engine::Vec2 PictureCentre() {
        engine::Rect v = h.Find(nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
        return {v.x + v.w / 2, v.y + v.h / 2};
    }
    void Drag(engine::Vec2 by) {
        engine::Vec2 p = PictureCentre();
        h.platform.FingerDown(0, p);
        h.RunFrames(1);
        for (int i = 1; i <= 10; ++i) {
            h.platform.FingerMove(0, p + by * (i / 10.f));
            h.RunFrames(1);
        }
        h.RunFrames(10);  // rest before lifting: no glide
        h.platform.FingerUp(0, p + by);
        h.RunFrames(1);
    }
    void Pinch() {
        engine::Vec2 mid = PictureCentre();
        h.platform.FingerDown(1, mid - engine::Vec2{80, 0});
        h.platform.FingerDown(2, mid + engine::Vec2{80, 0});
        h.RunFrames(1);
        h.platform.FingerMove(1, mid - engine::Vec2{160, 0});
        h.platform.FingerMove(2, mid + engine::Vec2{160, 0});
        h.RunFrames(2);
        h.platform.FingerUp(1, mid - engine::Vec2{160, 0});
        h.platform.FingerUp(2, mid + engine::Vec2{160, 0});
        h.RunSeconds(1);  // the zoom glides back; taps are accepted again
    }
};

TEST_F(Tutorial, TheFirstPlayOfCaseOneAsksForEachGestureInTurn) {
    ASSERT_TRUE(Boot());
    Tap("TitleCanvas/Start");
    ASSERT_TRUE(RunUntilScene("GamePlayScene"));
    h.RunSeconds(2);
    Tap(nodes::kTutorialBegin);
    EXPECT_EQ(TipText(), "") << "the outline is open: no tip over it";
    Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    h.RunFrames(1);
    EXPECT_EQ(TipText(), "絵をドラッグして、\n現場のすみずみまで見てみよう。");
    Drag({0, -40});  // too little to count
    EXPECT_EQ(TipText(), "絵をドラッグして、\n現場のすみずみまで見てみよう。");
    Drag({0, -300});
    EXPECT_EQ(TipText(), "2本の指で広げると拡大できる。\n（パソコンでは Ctrl + ホイール）");
    Pinch();
    EXPECT_EQ(TipText(), "気になる所をタップして、\n証拠品を4つ見つけよう。");
    TapArea(nodes::TapArea(1, 0));
    EXPECT_EQ(TipText(), "") << "the item's detail is open";
    Tap(nodes::Panel(CasePanel::Item) + "/Card/Close");
    h.RunFrames(1);
    EXPECT_EQ(TipText(), "その調子！\n残りの証拠品も探そう。");
    h.RunSeconds(3);
    EXPECT_EQ(TipText(), "") << "the lesson is over";
}

TEST_F(Tutorial, AReplayOfCaseOneOpensAsAnyCase) {
    Set("TUTORIAL_PLAY", 1);
    ASSERT_TRUE(EnterStage(1));
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::First))) << "the outline at once";
    Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    h.RunSeconds(4);
    EXPECT_FALSE(Shown(nodes::kTutorialDialog));
    EXPECT_EQ(TipText(), "");
    EXPECT_FALSE(Shown(nodes::kItemFinger));
}

}  // namespace
