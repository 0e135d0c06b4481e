// The investigation scene on real content: the outline, evidence, suspects
// and the ways out, tapped through their controls.
#include <filesystem>

#include "GameFixture.h"
#include "caseart/TapAreas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "investigation/GamePlayManager.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

// Plays the investigation scene the way a player would and checks what is shown and what is
// stored. A test may first write progress keys, then enters a stage, taps nodes by their path and
// reads back visibility, texts, pictures and keys. Since found items live in the store, setting
// all four item keys before entering is the short way to the suspect list. The outline covers a
// freshly opened case, so most tests close it before touching the picture.
struct GamePlayTest : test::GameFixture {
    // Looked up at each call and not kept, because tests enter several stages and a stored pointer
    // could belong to a scene already left.
    GamePlayManager* Manager() { return h.engine.FindObjectOfType<GamePlayManager>(); }

    // Item indices count from 0 here, as in the progress keys. Picture 1 holds its areas directly;
    // the other picture has them one level deeper, under "/Areas".
    std::string Area(int stage, int picture, int item) {
        std::string base = nodes::TapAreas(picture, stage) + (picture == 1 ? "" : "/Areas");
        return base + "/Item" + Const::TwoDigits(item);
    }
    // Takes an index from 0 like the item keys, while the slot nodes count from 1: SlotPicture(0)
    // reads Slot(1).
    std::string SlotPicture(int i) {
        auto* img = h.Find(nodes::Slot(i + 1))->GetComponent<engine::Image>();
        return img->sprite.path;
    }
    // A path that leads nowhere gives a marker text, so the comparison fails readably instead of
    // crashing on a null object.
    std::string TextOf(const std::string& path) {
        engine::Object* o = h.Find(path);
        return o ? o->GetComponent<engine::Text>()->text : "<missing>";
    }
    // This overload hides the base class's function of the same name, so the call has to be
    // qualified to reach the one that takes a path.
    void TapArea(int stage, int picture, int item) { GameFixture::TapArea(Area(stage, picture, item)); }
    void CloseItemDetail() { Tap(nodes::Panel(CasePanel::Item) + "/Card/Close"); }
    // Does nothing when the outline is not showing, so it can be called without knowing how the
    // case opened.
    void CloseOutline() {
        if (Shown(nodes::Panel(CasePanel::First))) Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    }
    // Gives 1 or 2 for an item that has a tap area and 0 for one that has none; with 0,
    // FindAllItems would not switch pictures.
    int PictureOf(int stage, int item) {
        for (const auto& a : caseart::CaseTapAreas(stage))
            if (a.item == item) return a.picture;
        return 0;
    }
    /// Finds every item by tapping its area, switching pictures as needed.
    void FindAllItems(int stage) {
        for (int item = 0; item < 4; ++item) {
            // The key is read afresh for each item, so one handed out at the start, such as the
            // fourth of stage 12, is not looked for again.
            if (Get(Const::ItemKey(stage, item)) == 1) continue;
            int picture = PictureOf(stage, item);
            if (picture == 2 && !Shown(nodes::kPicture2)) Tap(nodes::kToPicture2);
            if (picture == 1 && !Shown(nodes::kPicture1)) Tap(nodes::kToPicture1);
            TapArea(stage, picture, item);
            EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Item))) << "stage " << stage << " item " << item;
            // The detail panel opens with each find and has to go before the next area or picture
            // button is tapped.
            CloseItemDetail();
        }
    }
};

TEST_F(GamePlayTest, TheCanvasesMatchHeightUpToARatioOf177) {
    struct Case {
        engine::Vec2 screen;
        float match;
    } cases[] = {{{100, 177}, 1}, {{720, 1280}, 0}, {{1080, 2160}, 0}, {{1000, 1500}, 1}, {{768, 1024}, 1}};
    for (const Case& c : cases) {
        // The size is set before the stage is entered, so the scene is built for it. Stage 7 is
        // entered anew for each shape: 1500 / 1000 = 1.5 matches height (1), 1280 / 720 = 1.777…
        // matches width (0).
        h.platform.SetScreenSize(c.screen);
        ASSERT_TRUE(EnterStage(7));
        for (const std::string& canvas : {nodes::kGameCanvas, nodes::kUICanvas, nodes::kEffectCanvas}) {
            auto* scaler = h.Find(canvas)->GetComponent<engine::CanvasScaler>();
            EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << canvas << " " << c.screen.x << "x" << c.screen.y;
        }
    }
}

TEST_F(GamePlayTest, AnOrdinaryCaseOpensOnItsOutlineWithItsFileNumber) {
    ASSERT_TRUE(EnterStage(7));
    EXPECT_EQ(TextOf(nodes::kFileLabel), "FILE.07");
    EXPECT_EQ(TextOf(nodes::kTitle), Const::GetStageInfo(7).title);
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::First)));
    EXPECT_EQ(TextOf(nodes::Panel(CasePanel::First) + "/Card/Text"), Const::GetStageInfo(7).gaiyo);
    // An ordinary case leaves this key at 1 at once, whereas case one keeps it at 0 until the
    // tutorial's begin button is tapped.
    EXPECT_EQ(Get("TUTORIAL_PLAY"), 1);
}

TEST_F(GamePlayTest, CaseOneShowsItsTutorialAndTheDialogThreeSecondsLater) {
    ASSERT_TRUE(EnterStage(1));
    EXPECT_TRUE(Shown(nodes::kTutorial));
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::First)));
    EXPECT_EQ(Get("TUTORIAL_PLAY"), 0);
    h.RunSeconds(1.85);  // with the 1.2 s RunUntilScene waited, 3 s since the scene started
    EXPECT_TRUE(Shown(nodes::kTutorialDialog));
    Tap(nodes::kTutorialBegin);
    EXPECT_FALSE(Shown(nodes::kTutorial));
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::First)));
    EXPECT_EQ(Get("TUTORIAL_PLAY"), 1);
}

TEST_F(GamePlayTest, TheMenusWayBackAsksFirstThenLeavesForTheStageSelect) {
    ASSERT_TRUE(EnterStage(5));
    CloseOutline();
    Tap(nodes::kMenuButton);
    Tap(nodes::kMenuToStageSelect);
    EXPECT_TRUE(Shown(nodes::kDialog));
    EXPECT_EQ(TextOf(nodes::kDialogMessage), "事件ファイルへ\n戻りますか？");
    EXPECT_EQ(OpenQuestion(), 3);
    Tap(nodes::kDialogNo);
    EXPECT_EQ(h.engine.ActiveSceneName(), "GamePlayScene");
    // The menu is still open after the no, so its entry can be tapped again without going through
    // the menu button.
    Tap(nodes::kMenuToStageSelect);
    Tap(nodes::kDialogYes);
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
}

// Item indices count from 0 but picture names from 1, so keys 0 and 2 show item01 and item03.
// Items not yet found show the hatena picture, and the suspect button stays hidden while one is
// missing.
TEST_F(GamePlayTest, TheBottomBarShowsWhatWasFound) {
    Set(Const::ItemKey(5, 0), 1);
    Set(Const::ItemKey(5, 2), 1);
    ASSERT_TRUE(EnterStage(5));
    EXPECT_EQ(SlotPicture(0), "Quest/Item/Q05_item01");
    EXPECT_EQ(SlotPicture(1), "Quest/Item/hatena");
    EXPECT_EQ(SlotPicture(2), "Quest/Item/Q05_item03");
    EXPECT_EQ(SlotPicture(3), "Quest/Item/hatena");
    EXPECT_FALSE(Shown(nodes::kYougishaButton));
}

TEST_F(GamePlayTest, StageTwelveHandsOutItsFourthItemAtEveryStart) {
    ASSERT_TRUE(EnterStage(12));
    EXPECT_EQ(SlotPicture(3), "Quest/Item/Q12_item04");
    EXPECT_EQ(Get(Const::ItemKey(12, 3)), 1);
    CloseOutline();
    // Only three items are tapped here, since the fourth key is already 1; together they make up
    // the four that reveal the suspect button.
    FindAllItems(12);
    EXPECT_TRUE(Shown(nodes::kYougishaButton));
    // A clear resets the keys; the next start hands the fourth item out again.
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(12, i), 0);
    ASSERT_TRUE(EnterStage(12));
    EXPECT_EQ(Get(Const::ItemKey(12, 3)), 1);
    EXPECT_EQ(SlotPicture(0), "Quest/Item/hatena");
    EXPECT_FALSE(Shown(nodes::kYougishaButton));
    // Stage 13 is the counter-check: its fourth item has to be found like the others.
    ASSERT_TRUE(EnterStage(13));
    EXPECT_EQ(Get(Const::ItemKey(13, 3)), 0);
}

TEST_F(GamePlayTest, ExtendedStagesFindItemsOnlyOnThePictureOnScreen) {
    ASSERT_TRUE(EnterStage(20));
    CloseOutline();
    EXPECT_TRUE(Shown(nodes::kToPicture2));
    Tap(nodes::kToPicture2);
    EXPECT_TRUE(Shown(nodes::kPicture2));
    EXPECT_FALSE(Shown(nodes::kPicture1));
    // Calling the manager directly skips the tap, which shows that SelectItem itself checks the
    // picture on screen and does not rely on the area being hidden.
    Manager()->SelectItem(0);  // its area lies on picture 1, out of reach now
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Item)));
    TapArea(20, 2, 3);
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Item)));
    EXPECT_EQ(Get(Const::ItemKey(20, 3)), 1);

    ASSERT_TRUE(EnterStage(40));
    CloseOutline();
    // Item 2 is left out because its area is not on picture 1. Asking the manager for it below,
    // with picture 1 still showing, must leave its key at 0.
    for (int item : {0, 1, 3}) {
        TapArea(40, 1, item);
        EXPECT_EQ(Get(Const::ItemKey(40, item)), 1) << item;
        CloseItemDetail();
    }
    Manager()->SelectItem(2);
    EXPECT_EQ(Get(Const::ItemKey(40, 2)), 0);
}

// A find is written to its key straight away, and the bar is filled from the keys on entry, so
// leaving a case midway loses nothing.
TEST_F(GamePlayTest, ReenteringAStageKeepsItsFinds) {
    ASSERT_TRUE(EnterStage(6));
    CloseOutline();
    TapArea(6, 1, 0);
    CloseItemDetail();
    TapArea(6, 1, 2);
    CloseItemDetail();
    ASSERT_TRUE(EnterStage(6));
    EXPECT_EQ(SlotPicture(0), "Quest/Item/Q06_item01");
    EXPECT_EQ(SlotPicture(1), "Quest/Item/hatena");
    EXPECT_EQ(SlotPicture(2), "Quest/Item/Q06_item03");
}

// The steps build on each other: four found items show the suspect button, opening the list stores
// the watch key, and with that the deduction button appears.
TEST_F(GamePlayTest, TheSuspectListRevealsTheDeductionButton) {
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(5, i), 1);
    ASSERT_TRUE(EnterStage(5));
    CloseOutline();
    EXPECT_TRUE(Shown(nodes::kYougishaButton));
    EXPECT_FALSE(Shown(nodes::kSuiriButton));
    Tap(nodes::kYougishaButton);
    EXPECT_EQ(Get("STAGE_YOUGI_WATCH05"), 1);
    EXPECT_TRUE(Shown(nodes::kSuiriButton));
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Yougisha) + "/Card/View01"));
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Yougisha) + "/Card/View02"));
}

TEST_F(GamePlayTest, SuspectCardsShowTheirPictureAndTexts) {
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(7, i), 1);
    ASSERT_TRUE(EnterStage(7));
    CloseOutline();
    Tap(nodes::kYougishaButton);
    // Suspect nodes and pictures count from 1, the data from 0: Suspect2 shows C07_02 and takes
    // its texts from yougishas[1].
    Tap(nodes::Panel(CasePanel::Yougisha) + "/Card/View01/Suspect2");
    const std::string card = nodes::Panel(CasePanel::Yougisha) + "/Detail/Card/";
    ASSERT_TRUE(Shown(nodes::Panel(CasePanel::Yougisha) + "/Detail"));
    EXPECT_EQ(h.Find(card + "Frame/Image")->GetComponent<engine::Image>()->sprite.path, "Quest/Chara/C07_02");
    const YougishaData y = Const::GetStageInfo(7).yougishas[1];
    EXPECT_EQ(TextOf(card + "Name"), y.name);
    EXPECT_EQ(TextOf(card + "Kankei"), y.kankei);
    EXPECT_EQ(TextOf(card + "Msg"), y.msg);
}

// Cases with a fourth suspect use View02 in place of View01, so exactly one of the two may be
// visible. Suspect4 is yougishas[3].
TEST_F(GamePlayTest, ExtendedStagesListFourSuspectsAndStageFortyLabelsItsCard) {
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(10, i), 1);
    ASSERT_TRUE(EnterStage(10));
    CloseOutline();
    Tap(nodes::kYougishaButton);
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Yougisha) + "/Card/View02"));
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Yougisha) + "/Card/View01"));
    EXPECT_EQ(TextOf(nodes::Panel(CasePanel::Yougisha) + "/Card/View02/Suspect4/Name"),
              Const::GetStageInfo(10).yougishas[3].name);

    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(40, i), 1);
    ASSERT_TRUE(EnterStage(40));
    CloseOutline();
    Tap(nodes::kYougishaButton);
    Tap(nodes::Panel(CasePanel::Yougisha) + "/Card/View02/Suspect1");
    EXPECT_EQ(TextOf(nodes::Panel(CasePanel::Yougisha) + "/Detail/Card/Kettei/Label"), "この人物を選ぶ");
}

TEST_F(GamePlayTest, EveryCaseCanBeInvestigatedUpToTheDeductionButton) {
    for (int stage = 1; stage <= 40; ++stage) {
        // FindAllItems needs an area for each of the four items, so a wrong count stops the test
        // before it taps anything.
        ASSERT_EQ(caseart::CaseTapAreas(stage).size(), 4u) << stage;
        ASSERT_TRUE(EnterStage(stage)) << stage;
        if (stage == 1) {
            // Case one opens on its tutorial, whose dialog comes 3 s after the start. The 1.2 s
            // spent entering plus these 2 s make 3.2 s, and only then can the begin button be
            // tapped and the outline appear.
            h.RunSeconds(2);
            Tap(nodes::kTutorialBegin);
        }
        CloseOutline();
        FindAllItems(stage);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Get(Const::ItemKey(stage, i)), 1) << stage << " item " << i;
        ASSERT_TRUE(Shown(nodes::kYougishaButton)) << stage;
        Tap(nodes::kYougishaButton);
        Tap(nodes::Panel(CasePanel::Yougisha) + "/Card/Close");
        EXPECT_TRUE(Shown(nodes::kSuiriButton)) << stage;
    }
}

}  // namespace


namespace {

TEST_F(GamePlayTest, ANoToAQuestionTapsOnceAYesTwice) {
    ASSERT_TRUE(EnterStage(9));
    CloseOutline();
    Tap(nodes::kMenuButton);
    Tap(nodes::kMenuToStageSelect);  // asks question 3, no sound of its own
    // Cleared after the question is up, so that the sounds of the menu taps are not counted with
    // the answer's.
    ClearSounds();
    Tap(nodes::kDialogNo);
    EXPECT_EQ(Taps(), 1);
    Manager()->Hint_Select(1);  // question 6: a yes only asks for a video
    h.RunFrames(1);
    ClearSounds();
    Tap(nodes::kDialogYes);
    h.RunFrames(2);
    EXPECT_EQ(Taps(), 2);
}

TEST_F(GamePlayTest, AMissingItemIsOfferedByVideoOnlyWhenOneCanBeShown) {
    // With no latency and a second of running time, a video has its chance to load before
    // CheckReward is read. The test then follows that answer, so it holds whether or not one can
    // be shown.
    ads->Settings().latencySeconds = 0;
    ASSERT_TRUE(EnterStage(9));
    CloseOutline();
    h.RunSeconds(1);
    bool canShow = GameManager::Instance()->CheckReward();
    Tap(nodes::Slot(2));
    EXPECT_EQ(Shown(nodes::kDialog), canShow);
    if (canShow) {
        EXPECT_EQ(TextOf(nodes::kDialogMessage), "動画を視聴して\n現場アイテムを入手しますか？");
        EXPECT_EQ(OpenQuestion(), 7);
    }
    h.platform.SetInternetReachable(false);  // no network: no offer, nothing happens
    // An offer still open from the first tap would spoil the check below that the second tap
    // brings up none.
    if (canShow) Tap(nodes::kDialogNo);
    ClearSounds();
    Tap(nodes::Slot(2));
    EXPECT_FALSE(Shown(nodes::kDialog));
    EXPECT_EQ(Taps(), 0);
}

TEST_F(GamePlayTest, ThePictureAloneFillsTheRoomOfTheBandsAndActsOnNothingHidden) {
    ASSERT_TRUE(EnterStage(7));
    CloseOutline();
    auto viewRect = [&] { return h.Find(nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect(); };
    auto picRect = [&] { return h.Find(nodes::kPicture1)->GetComponent<engine::RectTransform>()->ScreenRect(); };
    // Measured while both bands are still there: the yardstick for the growth now and for the
    // return to the old size at the end.
    const engine::Rect framed = viewRect();
    // A view that grows while scrolled to its edge is the hard case: if the content stayed where
    // it was, an empty strip would open below the picture. The huge offset counts on scrolling
    // being limited to the content.
    h.Find(nodes::kPicture)->GetComponent<engine::ScrollView>()->MoveContent({0, -1e9f});  // at the bottom edge
    Tap(nodes::kUIOff);
    EXPECT_FALSE(Shown(nodes::kUICanvas));
    ASSERT_TRUE(Shown(nodes::kUIOn));
    const engine::Rect alone = viewRect();
    EXPECT_FLOAT_EQ(alone.y, 0);
    EXPECT_GT(alone.h, framed.h + 350) << "the picture takes the room of both bands";
    const engine::Rect pic = picRect();
    EXPECT_LE(pic.y, alone.y + 0.5f);
    EXPECT_GE(pic.y + pic.h, alone.y + alone.h - 0.5f) << "no band below the picture";
    std::filesystem::create_directories("screenshots");  // for people to look at
    EXPECT_TRUE(h.platform.Screenshot("screenshots/stage07_picture_alone_9x16.png"));

    // Nothing hidden answers: an item is not collected unseen, and the back
    // key brings the interface back instead of a question that would wait.
    h.Find(nodes::kPicture)->GetComponent<engine::ScrollView>()->MoveContent({0, 1e9f});
    h.RunFrames(1);
    // Taps the bare screen position of item 0's area, which lies on the visible picture, and the
    // key must still read 0.
    h.TapAt(h.CenterOf(*h.Find(Area(7, 1, 0))));
    EXPECT_EQ(Get(Const::ItemKey(7, 0)), 0);
    h.platform.PressBack();
    h.RunFrames(1);
    EXPECT_TRUE(Shown(nodes::kTopBar));
    EXPECT_FALSE(Shown(nodes::kUIOn));
    EXPECT_FALSE(Shown(nodes::kDialog));
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Item)));
    h.RunFrames(2);
    EXPECT_NEAR(viewRect().h, framed.h, 0.5f);
    h.platform.PressBack();  // with the interface back, the key asks as ever
    h.RunFrames(1);
    EXPECT_TRUE(Shown(nodes::kDialog));
}

// Each press undoes one layer, the topmost first: outline, suspect card, suspect list. With
// nothing left open it asks about leaving, and a further press answers that question with no.
TEST_F(GamePlayTest, TheBackKeyClosesTheTopmostPanelAndOtherwiseAsksBeforeLeaving) {
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(8, i), 1);
    ASSERT_TRUE(EnterStage(8));
    auto back = [&] {
        h.platform.PressBack();
        h.RunFrames(1);
    };
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::First)));
    back();
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::First)));
    Tap(nodes::kYougishaButton);
    Tap(nodes::Panel(CasePanel::Yougisha) + "/Card/View01/Suspect1");
    back();  // the card first, then the list
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Yougisha) + "/Detail"));
    EXPECT_TRUE(Shown(nodes::Panel(CasePanel::Yougisha)));
    back();
    EXPECT_FALSE(Shown(nodes::Panel(CasePanel::Yougisha)));
    back();  // nothing open: the question of leaving, never the leaving itself
    EXPECT_TRUE(Shown(nodes::kDialog));
    back();  // answers no
    EXPECT_FALSE(Shown(nodes::kDialog));
    // Gives a scene change wrongly started by the no time to happen before the scene name is
    // checked.
    h.RunSeconds(1);
    EXPECT_EQ(h.engine.ActiveSceneName(), "GamePlayScene");
    back();
    Tap(nodes::kDialogYes);
    back();  // the cover is fading in: the key does nothing now
    EXPECT_FALSE(Shown(nodes::kDialog));
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
}

}  // namespace
