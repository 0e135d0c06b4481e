// Pinch zoom on a small picture of its own: a scroll view over a one-cell
// grid, zoomed by PinchScalingManager with fingers scripted frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backends/headless/Harness.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "touch/PinchScalingManager.h"
#include "ui/Builder.h"

using engine::Object;
using engine::Vec2;

namespace {

constexpr float kDt = 0.016666667f;  // one headless frame, s

struct PinchSetup {
    float startScale = 1;
    float maxScale = 3;
    bool touchable = false;  // the view catches touches (and so scrolls under a drag)
};

class PinchTest : public ::testing::Test {
protected:
    engine::Harness h;
    PinchScalingManager* pinch = nullptr;

    void Build(PinchSetup setup = {}) {
        h.engine.RegisterScene("Pinch", [setup](engine::Engine& e) {
            Object* canvas = ui::MakeCanvas(e, "Canvas");
            Object* view = ui::MakeNode(canvas, "View");
            ui::Rect(view).Stretch({0, 0}, {1, 1}, {0, 212}, {0, -328});
            if (setup.touchable) view->AddComponent<engine::Image>().color = engine::Color::Clear();
            auto& scroll = view->AddComponent<engine::ScrollView>();
            Object* grid = e.CreateObject("Grid", view);
            auto& grt = grid->AddComponent<engine::RectTransform>();
            grt.anchorMin = grt.anchorMax = grt.pivot = {0.5f, 0.5f};
            auto& layout = grid->AddComponent<engine::GridLayout>();
            layout.cellSize = {720, 1280};
            layout.columns = 1;
            layout.fitContent = true;
            scroll.viewport = view->GetComponent<engine::RectTransform>();
            scroll.content = &grt;
            Object* cell = ui::MakeNode(grid, "Cell");
            Object* wrapper = ui::MakeNode(cell, "Wrapper");
            auto& p = e.CreateObject("Pinch")->AddComponent<PinchScalingManager>();
            p.scroll = &scroll;
            p.content = &layout;
            p.wrapper = wrapper;
            p.scale = setup.startScale;
            p.RangeScale = {1, setup.maxScale};
            p.RangeLimitedScale = {1, 2};
            p.TweenSecond = 0.3f;
            p.SetStatus(true);
        });
        h.engine.LoadSceneNow("Pinch");
        h.RunFrames(1);
        pinch = h.engine.FindObjectOfType<PinchScalingManager>();
        ASSERT_NE(pinch, nullptr);
    }
    Object* Wrapper() { return h.Find("Canvas/View/Grid/Cell/Wrapper"); }
    engine::GridLayout* Grid() { return h.Find("Canvas/View/Grid")->GetComponent<engine::GridLayout>(); }

    /// Two fingers come down 200 px apart and the pinch begins (one frame).
    void PinchDown() {
        h.platform.FingerDown(0, {260, 640});
        h.platform.FingerDown(1, {460, 640});
        h.RunFrames(1);
    }
    /// Finger 1 moves so that the fingers are `distance` px apart (one frame).
    void Spread(float distance) {
        h.platform.FingerMove(1, {260 + distance, 640});
        h.RunFrames(1);
    }
    /// Both fingers lift at one point (one frame; the pinch ends in it).
    void Lift() {
        h.platform.FingerUp(0, {260, 640});
        h.platform.FingerUp(1, {260, 640});
        h.RunFrames(1);
    }
    /// A pinch from 200 px to `distance` px, released; the frame of the
    /// release has run (the pinch ended in it).
    void PinchTo(float distance) {
        PinchDown();
        Spread(distance);
        h.platform.FingerUp(0, {260, 640});
        h.platform.FingerUp(1, {260 + distance, 640});
        h.RunFrames(1);
    }
};

struct SpreadCase {
    float startScale, maxScale, expected;
};

class PinchSpreadTest : public PinchTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(PinchSpreadTest, SpreadingFrom200To400PxDoublesTheZoomWithinItsRange) {
    const SpreadCase c = GetParam();
    Build({c.startScale, c.maxScale});
    PinchDown();
    EXPECT_TRUE(pinch->IsPinch());
    EXPECT_FLOAT_EQ(pinch->GetScale(), c.startScale);  // not changed in the frame it begins
    Spread(300);
    Spread(400);
    EXPECT_NEAR(pinch->GetScale(), c.expected, 1e-5);
    // All three are scaled together.
    EXPECT_NEAR(Wrapper()->localScale.x, c.expected, 1e-5);
    EXPECT_NEAR(Wrapper()->localScale.y, c.expected, 1e-5);
    EXPECT_EQ(Wrapper()->localScale.z, 1);
    EXPECT_NEAR(Grid()->cellSize.x, 720 * c.expected, 1e-3);
    EXPECT_NEAR(Grid()->cellSize.y, 1280 * c.expected, 1e-3);
    EXPECT_FALSE(pinch->isTapOK());
}

INSTANTIATE_TEST_SUITE_P(Zooms, PinchSpreadTest,
                         ::testing::Values(SpreadCase{1.0f, 3, 2.0f}, SpreadCase{1.2f, 3, 2.4f},
                                           SpreadCase{2.0f, 3, 3.0f} /* capped */,
                                           SpreadCase{1.0f, 1.5f, 1.5f} /* capped */));

TEST_F(PinchTest, ThePicturePointUnderTheFingersMidpointStaysUnderIt) {
    struct Case {
        const char* name;
        Vec2 a0, b0, a1, b1;  // the two fingers as they come down, and after one move
        float zoom;
    } cases[] = {
        {"both spread evenly", {260, 640}, {460, 640}, {210, 640}, {510, 640}, 1.5f},
        {"one finger moves: the midpoint pans", {260, 640}, {460, 640}, {260, 640}, {560, 640}, 1.5f},
        {"off the view's centre", {110, 400}, {410, 400}, {10, 400}, {610, 400}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        h.Find("Canvas/View/Grid")->localPosition = {0, -100, 0};
        h.RunFrames(1);
        auto* content = h.Find("Canvas/View/Grid")->GetComponent<engine::RectTransform>();
        const Vec2 under = content->ToScreen().Inverse().Apply((c.a0 + c.b0) / 2);
        h.platform.FingerDown(0, c.a0);
        h.platform.FingerDown(1, c.b0);
        h.RunFrames(1);
        h.platform.FingerMove(0, c.a1);
        h.platform.FingerMove(1, c.b1);
        h.RunFrames(1);
        ASSERT_NEAR(pinch->GetScale(), c.zoom, 1e-4);
        const Vec2 now = content->ToScreen().Apply(under * c.zoom);  // content units grow with the zoom
        const Vec2 mid = (c.a1 + c.b1) / 2;
        EXPECT_NEAR(now.x, mid.x, 0.5f);
        EXPECT_NEAR(now.y, mid.y, 0.5f);
        Lift();
    }
}

TEST_F(PinchTest, TwoFingersAtOnePointStartNoPinchUntilTheyAreApart) {
    Build();
    h.platform.FingerDown(0, {300, 640});
    h.platform.FingerDown(1, {300, 640});
    h.RunFrames(1);
    h.platform.FingerMove(1, {301, 640});
    h.RunFrames(1);
    EXPECT_FALSE(pinch->IsPinch());
    EXPECT_FLOAT_EQ(pinch->GetScale(), 1);
    h.platform.FingerMove(1, {500, 640});  // apart: the pinch begins at 200 px
    h.RunFrames(1);
    ASSERT_TRUE(pinch->IsPinch());
    h.platform.FingerMove(1, {700, 640});
    h.RunFrames(1);
    EXPECT_NEAR(pinch->GetScale(), 2, 1e-5);
}

TEST_F(PinchTest, ThreeFingersAtOnceStartNoPinch) {
    Build();
    h.platform.FingerDown(0, {260, 640});
    h.platform.FingerDown(1, {460, 640});
    h.platform.FingerDown(2, {360, 800});
    h.RunFrames(1);
    Spread(400);
    EXPECT_FALSE(pinch->IsPinch());
    EXPECT_FLOAT_EQ(pinch->GetScale(), 1);
    EXPECT_TRUE(pinch->isTapOK());
}

TEST_F(PinchTest, AThirdFingerDuringAPinchLeavesTheFirstTwoDriving) {
    Build();
    PinchDown();
    h.platform.FingerDown(2, {100, 900});
    h.RunFrames(1);
    EXPECT_TRUE(pinch->IsPinch());
    Spread(300);
    EXPECT_NEAR(pinch->GetScale(), 1.5f, 1e-5);
    h.platform.FingerMove(2, {700, 100});  // the third finger drives nothing
    h.RunFrames(1);
    EXPECT_NEAR(pinch->GetScale(), 1.5f, 1e-5);
}

TEST_F(PinchTest, LiftingAFingerRefusesTapsForTweenSecondAndGlidesBackLinearly) {
    Build();
    PinchDown();
    Spread(480);  // zoom 2.4, above the limited range
    h.platform.FingerUp(1, {740, 640});
    h.RunFrames(1);  // the pinch ends, and the glide makes its first step
    EXPECT_FALSE(pinch->IsPinch());
    const float step = 0.4f * kDt / 0.3f;  // the glide's share of one frame
    EXPECT_NEAR(pinch->GetScale(), 2.4f - step, 1e-4);
    EXPECT_FALSE(pinch->isTapOK());
    // Halfway through, the zoom is halfway back.
    h.RunFrames(8);
    EXPECT_NEAR(pinch->GetScale(), 2.4f - 9 * step, 1e-4);
    EXPECT_FALSE(pinch->isTapOK());
    h.RunFrames(7);  // 0.283 s since the pinch's last frame
    EXPECT_FALSE(pinch->isTapOK());
    h.RunFrames(3);
    EXPECT_TRUE(pinch->isTapOK());
    h.RunFrames(5);
    EXPECT_FLOAT_EQ(pinch->GetScale(), 2.0f) << "the glide ends on the bound";
    EXPECT_NEAR(Wrapper()->localScale.x, pinch->GetScale(), 1e-6);
    // One finger left on the picture starts nothing.
    EXPECT_FALSE(pinch->IsPinch());
}

TEST_F(PinchTest, WhereTheFingersLiftDoesNotChangeTheZoomTheyLeft) {
    // Both lifted at one point, as a desktop stand-in may: the release
    // measures nothing, and the zoom glides from 2.4 into the range.
    Build();
    PinchDown();
    Spread(480);
    Lift();
    float lowest = pinch->GetScale();
    for (int f = 0; f < 30; ++f) {
        h.RunFrames(1);
        lowest = std::min(lowest, pinch->GetScale());
    }
    EXPECT_FLOAT_EQ(pinch->GetScale(), 2.0f);
    EXPECT_FLOAT_EQ(lowest, 2.0f);
}

TEST_F(PinchTest, ANewPinchOrGlideStopsTheGlideUnderWay) {
    Build();
    PinchTo(600);  // zoom 3, released: a glide from 3 to 2
    h.RunFrames(5);
    PinchTo(200);  // a tenth of a second later: grabbed and let go at once
    float lowest = pinch->GetScale();
    for (int f = 0; f < 60; ++f) {
        h.RunFrames(1);
        lowest = std::min(lowest, pinch->GetScale());
    }
    EXPECT_FLOAT_EQ(pinch->GetScale(), 2.0f);
    EXPECT_GE(lowest, 2.0f) << "two glides added their steps";
}

TEST_F(PinchTest, AReleaseInsideTheLimitedRangeMovesNothingButStillRefusesTaps) {
    Build();
    PinchTo(300);  // zoom 1.5
    h.RunFrames(1);
    EXPECT_FALSE(pinch->IsPinch());
    EXPECT_FALSE(pinch->isTapOK());
    for (int i = 0; i < 25; ++i) {
        EXPECT_FLOAT_EQ(pinch->GetScale(), 1.5f);
        h.RunFrames(1);
    }
    EXPECT_TRUE(pinch->isTapOK());
}

TEST_F(PinchTest, ALoopThatSleepsWhileNothingIsDueStillWakesWhenTapsAreAllowedAgain) {
    // The desktop and browser loops run a frame only when one is due. Taps
    // read in the frame after a long sleep come before Update catches the
    // timer up, so the end of the refusal must itself be due.
    Build();
    PinchTo(300);  // inside the limited range: no glide keeps the frames coming
    for (int frames = 0; !pinch->isTapOK(); ++frames) {
        ASSERT_LT(frames, 60);
        ASSERT_NE(h.tick.IdleNs(), INT64_MAX) << "taps are refused and nothing is due to lift the refusal";
        h.RunFrameOrJump(600);
    }
}

TEST_F(PinchTest, ADriftingScrollRefusesTapsWithoutAnyPinch) {
    Build({1, 3, true});
    h.platform.FingerDown(0, {360, 900});
    h.RunFrames(1);
    for (int y = 870; y >= 690; y -= 30) {
        h.platform.FingerMove(0, {360, float(y)});
        h.RunFrames(1);
    }
    h.platform.FingerUp(0, {360, 690});
    h.RunFrames(1);
    auto* scroll = h.Find("Canvas/View")->GetComponent<engine::ScrollView>();
    ASSERT_GT(scroll->Velocity().SqrLength(), 0) << "the swipe should leave the picture drifting";
    EXPECT_FALSE(pinch->IsPinch());
    EXPECT_FALSE(pinch->isTapOK());
    h.RunSeconds(5);
    EXPECT_EQ(scroll->Velocity().SqrLength(), 0);
    EXPECT_TRUE(pinch->isTapOK());
}

TEST_F(PinchTest, PinchHandlingSwitchedOffIgnoresTheFingers) {
    Build();
    pinch->SetStatus(false);
    PinchDown();
    Spread(400);
    EXPECT_FALSE(pinch->IsPinch());
    EXPECT_FLOAT_EQ(pinch->GetScale(), 1);
}

TEST_F(PinchTest, ATutorialZoomAboveTheRangeIsClampedHeldOneSecondAndGlidesBack) {
    Build();
    pinch->SetStatus(false);  // the tutorial zoom runs all the same
    pinch->SetTutoZoom(5);
    EXPECT_FLOAT_EQ(pinch->GetScale(), 3);
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(Wrapper()->localScale.x, 3);
    // Fingers do nothing meanwhile.
    pinch->SetStatus(true);
    PinchDown();
    Spread(400);
    Lift();
    h.RunFrames(54);  // 58 frames in: still held
    EXPECT_FLOAT_EQ(pinch->GetScale(), 3);
    h.RunFrames(4);
    EXPECT_LT(pinch->GetScale(), 3);
    EXPECT_FALSE(pinch->IsPinch());
    h.RunSeconds(0.4);
    EXPECT_NEAR(pinch->GetScale(), 2.0f, kDt / 0.3f + 1e-4);
}

TEST_F(PinchTest, TheVerticalAxisZoomsDuringTheTutorialZoom) {
    Build();
    pinch->SetTutoZoom(1.5f);
    h.platform.SetAxis("Vertical", 1);
    h.RunFrames(30);
    EXPECT_NEAR(pinch->GetScale(), 1.5f + 30 * kDt, 1e-4);
    h.platform.SetAxis("Vertical", -1);
    h.RunFrames(20);
    EXPECT_NEAR(pinch->GetScale(), 1.5f + 10 * kDt, 1e-4);
}

}  // namespace
