// What the screens answer a player's touch with: pressed and hover looks in
// the game's palette; on the picture, an answer to a tap that finds nothing,
// marks on found items and the count beside the evidence bar.
#include "GameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GamePlayNodes.h"
#include "ui/Style.h"

namespace nodes = play_nodes;

namespace {

using test::GameFixture;

struct Feedback : GameFixture {
    // A missing object, or one without a Text, reads as "<missing>", so a wrong path fails the
    // comparison with a readable value instead of a null dereference.
    std::string TextOf(const std::string& path) {
        engine::Object* o = h.Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
    // The colour comes from the draw list and not from the Image, because the Image keeps its base
    // colour while pressed and hover looks appear only in what is drawn. Layout runs first so the
    // list matches the current rectangles. An object that is absent or draws nothing gives Clear.
    engine::Color Drawn(const std::string& path) {
        engine::Object* o = h.Find(path);
        if (!o) return engine::Color::Clear();
        h.engine.UI().Layout();
        for (const engine::DrawCommand& c : h.engine.UI().BuildDrawList().commands)
            if (c.source == o->Id()) return c.color;
        return engine::Color::Clear();
    }
};

TEST_F(Feedback, HoldingStartDarkensItInThePaletteAndAMouseOverALinkLightensIt) {
    ASSERT_TRUE(Boot());
    const engine::Vec2 start = h.CenterOf(*h.Find("TitleCanvas/Start"));
    h.platform.FingerDown(0, start);
    h.RunFrames(3);
    const engine::Color held = Drawn("TitleCanvas/Start");
    // The pressed look multiplies the base colour by the tint, channel by channel: a channel of
    // 0.8 under a tint of 0.5 is drawn as 0.4.
    EXPECT_NEAR(held.r, style::Crimson.r * style::PressedTint.r, 1e-4);
    EXPECT_NEAR(held.b, style::Crimson.b * style::PressedTint.b, 1e-4);
    // The mouse pointer leaves along with the finger, since the next check wants the plain Crimson
    // with neither a pressed nor a hover look on it.
    h.platform.PointerAt({1, 1});
    h.platform.FingerMove(0, {1, 1});  // slid off: no tap, the look goes
    h.platform.FingerUp(0, {1, 1});
    h.RunFrames(1);
    EXPECT_EQ(Drawn("TitleCanvas/Start"), style::Crimson);
    EXPECT_EQ(h.engine.ActiveSceneName(), "TitleScene");

    h.platform.PointerAt(h.CenterOf(*h.Find("TitleCanvas/Link3")));
    h.RunFrames(1);
    const engine::Color face = h.Find("TitleCanvas/Link3")->GetComponent<engine::Image>()->color;
    const engine::Color over = Drawn("TitleCanvas/Link3");
    // Hover moves a channel part of the way to 1. With a face of 0.6 and a HoverLighten of 0.25
    // the result is 0.6 + 0.4 * 0.25 = 0.7.
    EXPECT_NEAR(over.g, face.g + (1 - face.g) * style::HoverLighten, 1e-4);
}

struct PictureAnswers : Feedback {
    const std::string kPicture = nodes::kPicture;
    // Ends in a slash, so the tests append an item's name and its children directly.
    const std::string kAreas = nodes::TapAreas(1, 7) + "/";
    /// A point of the shown picture where no item lies.
    engine::Vec2 EmptySpot() {
        h.RunFrames(1);
        engine::Rect view = h.Find(kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
        // Walks a grid in steps of 25, kept 30 inside the view's edges, and takes the first point
        // whose topmost hit is the picture itself. An item area or a card over the picture would
        // be hit instead, so any open card has to be closed before this is called.
        for (float y = view.y + 30; y < view.y + view.h - 30; y += 25)
            for (float x = view.x + 30; x < view.x + view.w - 30; x += 25)
                if (engine::Object* hit = h.engine.UI().HitTest({x, y}); hit && hit->Name() == "Main1") return {x, y};
        // ADD_FAILURE records the failure without stopping the test, so the caller still gets a
        // default point to go on with.
        ADD_FAILURE() << "no empty spot on the picture";
        return {};
    }
    // The tutorial flag must be set before the case is entered. The outline card is closed here
    // because it would otherwise take the taps meant for the picture. A failed ASSERT_TRUE returns
    // from this helper only, not from the test that called it.
    void Enter7() {
        Set("TUTORIAL_PLAY", 1);
        ASSERT_TRUE(EnterStage(7));
        Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    }
};

TEST_F(PictureAnswers, ATapThatFindsNothingSaysSoBrieflyAndATapOnAnItemDoesNot) {
    Enter7();
    h.TapAt(EmptySpot());
    engine::Object* miss = h.Find(nodes::kMiss);
    ASSERT_NE(miss, nullptr) << "no answer to the miss";
    EXPECT_TRUE(h.engine.UI().IsShown(miss));
    EXPECT_EQ(h.Find(nodes::kMiss + "/Pill/Label")->GetComponent<engine::Text>()->text,
              "ここには何もない");
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Item))) << "a miss opens nothing";
    // One second is the upper limit for the answer's life. The object itself must be gone, not
    // merely hidden, as Find has to return null.
    h.RunSeconds(1.0);
    EXPECT_EQ(h.Find(nodes::kMiss), nullptr) << "the answer goes by itself";

    TapArea(kAreas + "Item00");
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Item)));
    EXPECT_EQ(h.Find(nodes::kMiss), nullptr);
}

TEST_F(PictureAnswers, FoundItemsAreMarkedOnThePictureAndCountedBesideTheBar) {
    // Stored before the case is entered, so the count and the mark must come from the save. Items
    // count from 0, so index 2 is the area named Item02.
    Set(Const::ItemKey(7, 2), 1);  // found on an earlier visit
    Enter7();
    h.RunFrames(1);
    EXPECT_EQ(TextOf(nodes::kItemCount), "1/4");
    EXPECT_TRUE(Shown(kAreas + "Item02/Found"));
    EXPECT_FALSE(Shown(kAreas + "Item00/Found"));

    TapArea(kAreas + "Item00");
    Tap(nodes::Panel(CasePanel::Item) + "/Card/Close");
    h.RunFrames(1);
    // The item found earlier plus the one just opened: 1 + 1 of 4.
    EXPECT_EQ(TextOf(nodes::kItemCount), "2/4");
    EXPECT_TRUE(Shown(kAreas + "Item00/Found"));
    EXPECT_FALSE(Shown(kAreas + "Item01/Found"));
    // The mark lies on its item, whatever the picture's scroll.
    engine::Rect area = h.Find(kAreas + "Item00")->GetComponent<engine::RectTransform>()->ScreenRect();
    // The badge's centre must lie within one badge size of the area's top right corner. For an
    // area at x 100 with width 80 and a badge 40 wide, the centre may lie anywhere from 140 to
    // 220.
    engine::Rect badge = h.Find(kAreas + "Item00/Found/Badge")->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(badge.x + badge.w / 2, area.x + area.w, badge.w);
    EXPECT_NEAR(badge.y + badge.h / 2, area.y, badge.h);
    // Taps still reach the item under its mark.
    Tap(kAreas + "Item00");
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Item)));
}

}  // namespace

#include "outreach/ShareLinks.h"
#include "verdict_fixture.h"

namespace {

struct Notices : test::VerdictFixture {
    // The play scene's pill is looked up first and the title's second, so the same check serves
    // both scenes. It is true only if the pill is shown and its text equals the line exactly. With
    // no pill at all it is false, so an EXPECT_FALSE also passes when no toast was ever made.
    bool ToastSays(const std::string& line) {
        engine::Object* pill = h.Find(nodes::kToastPill);
        if (!pill) pill = h.Find("TitleCanvas/Toast/Pill");
        return pill && h.engine.UI().IsShown(pill) && TextOf(pill->Path() + "/Text") == line;
    }
};

TEST_F(Notices, ALinkWithNoBrowserToOpenItSaysSoAndLogsIt) {
    ASSERT_TRUE(Boot());
    Tap("TitleCanvas/Link4");
    h.RunFrames(1);
    EXPECT_FALSE(ToastSays(ShareLinks::kNoBrowser)) << "opened: nothing to say";

    // From here the platform reports that links cannot be opened. The same link is tapped again,
    // so only the platform's answer differs from the first half.
    h.platform.SetUrlsOpen(false);
    Tap("TitleCanvas/Link4");
    h.RunFrames(1);
    EXPECT_TRUE(ToastSays(ShareLinks::kNoBrowser));
    EXPECT_TRUE(log.HasError("[links] no browser could open " + h.platform.OpenedUrls().back()));
    h.RunSeconds(3.1);
    EXPECT_FALSE(ToastSays(ShareLinks::kNoBrowser)) << "the line goes by itself";
}

TEST_F(Notices, AVideoClosedBeforeItsRewardSaysWhyAndUnlocksNothing) {
    // The helper's own fatal assertions would only leave the helper. This wrapper ends the test as
    // well, before it uses an ad that never came up.
    ASSERT_NO_FATAL_FAILURE(StartHintVideo(7));
    ASSERT_TRUE(ads->CloseShownAd());  // before the countdown ends
    h.RunFrames(3);
    EXPECT_TRUE(ToastSays("動画を最後まで見ると、報酬を受け取れます。"));
    EXPECT_FALSE(Shown(test::kHint + "Slot1/Frame"));

    // Waits until the first toast has gone. Otherwise the last check could find the old line and
    // blame the completed video for it.
    h.RunSeconds(3.1);
    Tap(test::kHint + "Slot1/Video");
    Tap(test::kDialog + "Yes");
    WatchVideo();
    h.RunFrames(2);
    EXPECT_TRUE(Shown(test::kHint + "Slot1/Frame"));
    EXPECT_FALSE(ToastSays("動画を最後まで見ると、報酬を受け取れます。")) << "a video watched to its end says nothing";
}

}  // namespace
