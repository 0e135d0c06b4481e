// The zoom in the investigation scene: pinching only with no panel open, and
// no item found by the lift of a pinch.
#include <filesystem>

#include "GameFixture.h"
#include "caseart/TapAreas.h"
#include "engine/ui/Canvas.h"
#include "scenes/GamePlayNodes.h"
#include "touch/PinchScalingManager.h"

namespace nodes = play_nodes;

namespace {

struct SceneZoomTest : test::GameFixture {
    PinchScalingManager* Zoom() { return h.engine.FindObjectOfType<PinchScalingManager>(); }

    void CloseOutline() { Tap(nodes::Panel(CasePanel::First) + "/Card/Close"); }
    bool ItemViewShown() { return Shown(nodes::Panel(CasePanel::Item)); }
    /// Screen centre of an item's area, panned into view first.
    engine::Vec2 AreaInView(const std::string& path) {
        engine::Object* area = h.Find(path);
        auto* scroll = h.Find(nodes::kPicture)->GetComponent<engine::ScrollView>();
        engine::Rect view = h.Find(nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
        float scale = h.Find(nodes::kGameCanvas)->GetComponent<engine::Canvas>()->ScaleFactor();
        engine::Vec2 c = h.CenterOf(*area);
        scroll->MoveContent({0, (view.y + view.h / 2 - c.y) / scale});
        h.RunFrames(1);
        return h.CenterOf(*area);
    }
};

TEST_F(SceneZoomTest, PinchingWorksOnlyWhileNoPanelIsOpen) {
    ASSERT_TRUE(EnterStage(5));
    ASSERT_NE(Zoom(), nullptr);
    EXPECT_FALSE(Zoom()->IsPlaying()) << "the outline is open";
    CloseOutline();
    h.RunFrames(1);
    EXPECT_TRUE(Zoom()->IsPlaying());
    Tap(nodes::kMenuButton);
    h.RunFrames(1);
    EXPECT_FALSE(Zoom()->IsPlaying());
}

TEST_F(SceneZoomTest, SpreadingTwoFingersZoomsThePictureAndItsTapAreasTogether) {
    ASSERT_TRUE(EnterStage(7));
    CloseOutline();
    const std::string item = nodes::TapArea(7, 0);
    engine::Rect before = h.Find(item)->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::Rect view = h.Find(nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::Vec2 mid{view.x + view.w / 2, view.y + view.h / 2};
    h.platform.FingerDown(0, mid - engine::Vec2{100, 0});
    h.platform.FingerDown(1, mid + engine::Vec2{100, 0});
    h.RunFrames(1);
    h.platform.FingerMove(0, mid - engine::Vec2{200, 0});
    h.platform.FingerMove(1, mid + engine::Vec2{200, 0});
    h.RunFrames(1);
    EXPECT_NEAR(Zoom()->GetScale(), 2, 1e-4);
    engine::Rect after = h.Find(item)->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(after.w, before.w * 2, 1);
    EXPECT_NEAR(after.h, before.h * 2, 1);
    // The picture still covers its view.
    engine::Rect pic = h.Find(nodes::kPicture1)->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_LE(pic.x, view.x + 0.5f);
    EXPECT_GE(pic.x + pic.w, view.x + view.w - 0.5f);
    EXPECT_LE(pic.y, view.y + 0.5f);
    EXPECT_GE(pic.y + pic.h, view.y + view.h - 0.5f);
    // For people to look at: the picture at twice its size stays sharp.
    std::filesystem::create_directories("screenshots");
    h.RunFrames(2);
    EXPECT_TRUE(h.platform.Screenshot("screenshots/stage07_zoom2_9x16.png"));
}

TEST_F(SceneZoomTest, ATapOnADrawnItemFindsItAtAnyZoomAndScroll) {
    struct Case {
        float spread;   // finger distance after the pinch, from 200 px
        float offset;   // where the pinch is, from the view's centre (screen px)
    } cases[] = {{200, 0}, {320, 150}, {400, 100}, {560, 150} /* 2.8, glides to 2 */};
    for (const Case& c : cases) {
        SCOPED_TRACE("spread " + std::to_string(int(c.spread)));
        for (int i = 0; i < 4; ++i) Set(Const::ItemKey(7, i), 0);
        ASSERT_TRUE(EnterStage(7));
        CloseOutline();
        engine::Rect view = h.Find(nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
        engine::Vec2 mid{view.x + view.w / 2 + c.offset * 0.3f, view.y + view.h / 2 + c.offset};
        h.platform.FingerDown(0, mid - engine::Vec2{100, 0});
        h.platform.FingerDown(1, mid + engine::Vec2{100, 0});
        h.RunFrames(1);
        h.platform.FingerMove(0, mid - engine::Vec2{c.spread / 2, 0});
        h.platform.FingerMove(1, mid + engine::Vec2{c.spread / 2, 0});
        h.RunFrames(1);
        h.platform.FingerUp(0, mid - engine::Vec2{c.spread / 2, 0});
        h.platform.FingerUp(1, mid + engine::Vec2{c.spread / 2, 0});
        h.RunSeconds(0.5);
        // Where each item is drawn: its place in the picture as shown now.
        engine::Rect pic = h.Find(nodes::kPicture1)->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_NEAR(pic.w / 720, std::min(2.f, c.spread / 200), 1e-3);
        int tried = 0;
        for (const caseart::TapArea& a : caseart::CaseTapAreas(7)) {
            engine::Vec2 drawn{pic.x + (a.x + a.w / 2) / caseart::kCasePictureWidth * pic.w,
                               pic.y + (a.y + a.h / 2) / caseart::kCasePictureHeight * pic.h};
            if (drawn.x < view.x + 10 || drawn.x > view.x + view.w - 10 || drawn.y < view.y + 10 ||
                drawn.y > view.y + view.h - 10)
                continue;
            ++tried;
            h.TapAt(drawn);
            EXPECT_TRUE(ItemViewShown()) << "item " << a.item;
            EXPECT_EQ(Get(Const::ItemKey(7, a.item)), 1) << "item " << a.item;
            if (ItemViewShown()) Tap(nodes::Panel(CasePanel::Item) + "/Card/Close");
        }
        EXPECT_GT(tried, 0) << "no item in view";
    }
}

TEST_F(SceneZoomTest, ATapJustAfterAPinchFindsNoItemWhileATapLaterDoes) {
    ASSERT_TRUE(EnterStage(5));
    CloseOutline();
    const std::string item = nodes::TapArea(5, 0);
    engine::Vec2 c = AreaInView(item);
    // Finger 0 rests on the item; finger 1 is on the top bar, so nothing
    // scrolls; closing them keeps the zoom at its floor of 1.
    engine::Vec2 onBar{c.x, 60};
    h.platform.FingerDown(0, c);
    h.platform.FingerDown(1, onBar);
    h.RunFrames(1);
    ASSERT_TRUE(Zoom()->IsPinch());
    h.platform.FingerMove(1, onBar + engine::Vec2{0, 40});
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(Zoom()->GetScale(), 1);
    h.platform.FingerUp(0, c);  // lifted over the item: no find
    h.platform.FingerUp(1, onBar + engine::Vec2{0, 40});
    h.RunFrames(1);
    EXPECT_FALSE(ItemViewShown());
    h.TapAt(c);  // just after the pinch
    EXPECT_FALSE(ItemViewShown());
    EXPECT_EQ(Get(Const::ItemKey(5, 0)), 0);
    h.RunSeconds(0.4);
    h.TapAt(c);
    EXPECT_TRUE(ItemViewShown());
    EXPECT_EQ(Get(Const::ItemKey(5, 0)), 1);
}

TEST_F(SceneZoomTest, AQuickFlickNeverPullsThePictureOffAnEdgeOfItsView) {
    // Several moves arrive in one frame, the last with the lift, as from a
    // real quick flick; the picture covers its view in every frame.
    struct Case {
        int stage;
        float dy;  // screen px per move, three moves a frame
    } cases[] = {{40, -100}, {40, 100}, {12, -70}, {12, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(c.stage) + (c.dy < 0 ? " up" : " down"));
        ASSERT_TRUE(EnterStage(c.stage));
        CloseOutline();
        h.RunFrames(1);
        engine::Rect view = h.Find(nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
        auto covered = [&](const char* when) {
            engine::Rect pic = h.Find(nodes::kPicture1)->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_LE(pic.y, view.y + 0.5f) << when;
            EXPECT_GE(pic.y + pic.h, view.y + view.h - 0.5f) << when;
        };
        engine::Vec2 p{view.x + view.w / 2, c.dy < 0 ? view.y + view.h - 20 : view.y + 20};
        if (c.dy > 0) {  // start from the bottom edge
            h.Find(nodes::kPicture)->GetComponent<engine::ScrollView>()->MoveContent({0, -1e9f});
            h.RunFrames(1);
        }
        h.platform.FingerDown(0, p);
        h.RunFrames(1);
        for (int f = 0; f < 3; ++f) {
            for (int m = 0; m < 3; ++m) h.platform.FingerMove(0, p = p + engine::Vec2{0, c.dy});
            if (f == 2) h.platform.FingerUp(0, p);  // let go in the frame of the last moves
            h.RunFrames(1);
            covered("while flicking");
        }
        for (int f = 0; f < 120; ++f) {
            h.RunFrames(1);
            covered("gliding");
        }
    }
}

TEST_F(SceneZoomTest, CaseOnesTutorialPointsAtTheFirstItemAndShowsThatThePictureZooms) {
    ASSERT_TRUE(EnterStage(1));
    const std::string finger = nodes::kItemFinger;
    EXPECT_TRUE(Shown(finger));
    h.RunSeconds(1.9);
    // The demonstration is over before the dialog: back at zoom 1.
    EXPECT_FLOAT_EQ(Zoom()->GetScale(), 1);
    EXPECT_FALSE(Zoom()->IsPinch());
    ASSERT_TRUE(Shown(nodes::kTutorialDialog));
    EXPECT_TRUE(Shown(nodes::kTutorialBeginFinger));
    Tap(nodes::kTutorialBegin);
    CloseOutline();
    GameFixture::TapArea(nodes::TapArea(1, 0));
    ASSERT_TRUE(ItemViewShown());
    h.RunFrames(1);
    EXPECT_FALSE(Shown(finger)) << "the first item is found";
}

TEST_F(SceneZoomTest, CaseOnesDemonstrationZoomsInAndOutAsTheCaseOpens) {
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(1);
    GameManager::StageNumber(1);
    GameManager::ChangeScene("GamePlayScene");
    while (h.engine.ActiveSceneName() != "GamePlayScene") h.RunFrames(1);
    float highest = 1;
    for (int i = 0; i < 60 * 3; ++i) {
        h.RunFrames(1);
        highest = std::max(highest, Zoom()->GetScale());
        if (i == 45) {
            std::filesystem::create_directories("screenshots");
            EXPECT_TRUE(h.platform.Screenshot("screenshots/stage01_tutorial_zoom_9x16.png"));
        }
    }
    EXPECT_NEAR(highest, 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(Zoom()->GetScale(), 1);
}

}  // namespace
