// The cue at the foot of the crime-scene picture: a new player sees at once
// that the picture goes on below the first view, until they drag it.
#include "GameFixture.h"
#include "engine/ui/Image.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

struct ScrollCueTest : test::GameFixture {
    const std::string kCue = nodes::kScrollCue;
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
        h.platform.FingerUp(0, p + by);
        h.RunFrames(1);
    }
};

TEST_F(ScrollCueTest, ShownOnTheFirstViewUntilTheFirstDragThenGoneForTheCase) {
    Set("TUTORIAL_PLAY", 1);
    ASSERT_TRUE(EnterStage(12));
    Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    h.RunSeconds(3);
    ASSERT_TRUE(Shown(kCue)) << "no drag yet";
    // It lies at the view's foot, over the picture, and lets taps through.
    engine::Rect view = h.Find(nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::Rect cue = h.Find(kCue)->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GT(cue.y, view.y + view.h * 0.8f);
    EXPECT_LE(cue.y + cue.h, view.y + view.h);
    EXPECT_FALSE(h.Find(kCue)->GetComponent<engine::Image>()->raycastTarget);

    Drag({0, -300});
    EXPECT_FALSE(Shown(kCue)) << "the player has dragged";
    Drag({0, 300});
    h.RunSeconds(3);
    EXPECT_FALSE(Shown(kCue)) << "once gone, it stays gone";
}

TEST_F(ScrollCueTest, ATapOnThePictureDoesNotCountAsADrag) {
    Set("TUTORIAL_PLAY", 1);
    ASSERT_TRUE(EnterStage(12));
    Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    h.RunFrames(1);
    Tap(nodes::kPicture);
    h.RunSeconds(1);
    EXPECT_TRUE(Shown(kCue));
}

}  // namespace
