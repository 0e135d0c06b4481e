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

namespace {

struct GamePlayTest : test::GameFixture {
    GamePlayManager* Manager() { return h.engine.FindObjectOfType<GamePlayManager>(); }

    std::string Area(int stage, int picture, int item) {
        std::string base = picture == 1 ? "GameCanvas/Picture/Grid/Main1/TapAreas/Stage" + Const::TwoDigits(stage)
                                        : "GameCanvas/Picture/Grid/Main2/TapAreas/Stage" + Const::TwoDigits(stage) + "/Areas";
        return base + "/Item" + Const::TwoDigits(item);
    }
    std::string SlotPicture(int i) {
        auto* img = h.Find("UICanvas/ItemBar/Slot" + std::to_string(i + 1))->GetComponent<engine::Image>();
        return img->sprite.path;
    }
    std::string TextOf(const std::string& path) {
        engine::Object* o = h.Find(path);
        return o ? o->GetComponent<engine::Text>()->text : "<missing>";
    }
    void TapArea(int stage, int picture, int item) { GameFixture::TapArea(Area(stage, picture, item)); }
    void CloseItemDetail() { Tap("UICanvas/UIParts/ItemViewBase/ItemView/Card/Close"); }
    void CloseOutline() {
        if (Shown("UICanvas/UIParts/FirstViewBase/FirstView")) Tap("UICanvas/UIParts/FirstViewBase/FirstView/Card/Close");
    }
    int PictureOf(int stage, int item) {
        for (const auto& a : caseart::CaseTapAreas(stage))
            if (a.item == item) return a.picture;
        return 0;
    }
    /// Finds every item by tapping its area, switching pictures as needed.
    void FindAllItems(int stage) {
        for (int item = 0; item < 4; ++item) {
            if (Get(Const::ItemKey(stage, item)) == 1) continue;
            int picture = PictureOf(stage, item);
            if (picture == 2 && !Shown("GameCanvas/Picture/Grid/Main2")) Tap("UICanvas/TopBar/ToPicture2");
            if (picture == 1 && !Shown("GameCanvas/Picture/Grid/Main1")) Tap("UICanvas/TopBar/ToPicture1");
            TapArea(stage, picture, item);
            EXPECT_TRUE(Shown("UICanvas/UIParts/ItemViewBase/ItemView")) << "stage " << stage << " item " << item;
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
        h.platform.SetScreenSize(c.screen);
        ASSERT_TRUE(EnterStage(7));
        for (const char* canvas : {"GameCanvas", "UICanvas", "EffectCanvas"}) {
            auto* scaler = h.Find(canvas)->GetComponent<engine::CanvasScaler>();
            EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << canvas << " " << c.screen.x << "x" << c.screen.y;
        }
    }
}

TEST_F(GamePlayTest, AnOrdinaryCaseOpensOnItsOutlineWithItsFileNumber) {
    ASSERT_TRUE(EnterStage(7));
    EXPECT_EQ(TextOf("UICanvas/TopBar/File"), "FILE.07");
    EXPECT_EQ(TextOf("UICanvas/TopBar/Title"), Const::GetStageInfo(7).title);
    EXPECT_TRUE(Shown("UICanvas/UIParts/FirstViewBase/FirstView"));
    EXPECT_EQ(TextOf("UICanvas/UIParts/FirstViewBase/FirstView/Card/Text"), Const::GetStageInfo(7).gaiyo);
    EXPECT_EQ(Get("TUTORIAL_PLAY"), 1);
}

TEST_F(GamePlayTest, CaseOneShowsItsTutorialAndTheDialogThreeSecondsLater) {
    ASSERT_TRUE(EnterStage(1));
    EXPECT_TRUE(Shown("UICanvas/Tutorial"));
    EXPECT_FALSE(Shown("UICanvas/UIParts/FirstViewBase/FirstView"));
    EXPECT_EQ(Get("TUTORIAL_PLAY"), 0);
    h.RunSeconds(1.85);  // with the 1.2 s RunUntilScene waited, 3 s since the scene started
    EXPECT_TRUE(Shown("UICanvas/TutorialDialog"));
    Tap("UICanvas/TutorialDialog/Card/Begin");
    EXPECT_FALSE(Shown("UICanvas/Tutorial"));
    EXPECT_TRUE(Shown("UICanvas/UIParts/FirstViewBase/FirstView"));
    EXPECT_EQ(Get("TUTORIAL_PLAY"), 1);
}

TEST_F(GamePlayTest, TheMenusWayBackAsksFirstThenLeavesForTheStageSelect) {
    ASSERT_TRUE(EnterStage(5));
    CloseOutline();
    Tap("UICanvas/TopBar/Menu");
    Tap("UICanvas/Menu/Card/StageSelect");
    EXPECT_TRUE(Shown("UICanvas/CheckDialog/Base"));
    EXPECT_EQ(TextOf("UICanvas/CheckDialog/Base/Card/Message"), "事件ファイルへ\n戻りますか？");
    EXPECT_EQ(OpenQuestion(), 3);
    Tap("UICanvas/CheckDialog/Base/Card/No");
    EXPECT_EQ(h.engine.ActiveSceneName(), "GamePlayScene");
    Tap("UICanvas/Menu/Card/StageSelect");
    Tap("UICanvas/CheckDialog/Base/Card/Yes");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
}

TEST_F(GamePlayTest, TheBottomBarShowsWhatWasFound) {
    Set(Const::ItemKey(5, 0), 1);
    Set(Const::ItemKey(5, 2), 1);
    ASSERT_TRUE(EnterStage(5));
    EXPECT_EQ(SlotPicture(0), "Quest/Item/Q05_item01");
    EXPECT_EQ(SlotPicture(1), "Quest/Item/hatena");
    EXPECT_EQ(SlotPicture(2), "Quest/Item/Q05_item03");
    EXPECT_EQ(SlotPicture(3), "Quest/Item/hatena");
    EXPECT_FALSE(Shown("UICanvas/ItemBar/Yougisha"));
}

TEST_F(GamePlayTest, StageTwelveHandsOutItsFourthItemAtEveryStart) {
    ASSERT_TRUE(EnterStage(12));
    EXPECT_EQ(SlotPicture(3), "Quest/Item/Q12_item04");
    EXPECT_EQ(Get(Const::ItemKey(12, 3)), 1);
    CloseOutline();
    FindAllItems(12);
    EXPECT_TRUE(Shown("UICanvas/ItemBar/Yougisha"));
    // A clear resets the keys; the next start hands the fourth item out again.
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(12, i), 0);
    ASSERT_TRUE(EnterStage(12));
    EXPECT_EQ(Get(Const::ItemKey(12, 3)), 1);
    EXPECT_EQ(SlotPicture(0), "Quest/Item/hatena");
    EXPECT_FALSE(Shown("UICanvas/ItemBar/Yougisha"));
    ASSERT_TRUE(EnterStage(13));
    EXPECT_EQ(Get(Const::ItemKey(13, 3)), 0);
}

TEST_F(GamePlayTest, ExtendedStagesFindItemsOnlyOnThePictureOnScreen) {
    ASSERT_TRUE(EnterStage(20));
    CloseOutline();
    EXPECT_TRUE(Shown("UICanvas/TopBar/ToPicture2"));
    Tap("UICanvas/TopBar/ToPicture2");
    EXPECT_TRUE(Shown("GameCanvas/Picture/Grid/Main2"));
    EXPECT_FALSE(Shown("GameCanvas/Picture/Grid/Main1"));
    Manager()->SelectItem(0);  // its area lies on picture 1, out of reach now
    EXPECT_FALSE(Shown("UICanvas/UIParts/ItemViewBase/ItemView"));
    TapArea(20, 2, 3);
    EXPECT_TRUE(Shown("UICanvas/UIParts/ItemViewBase/ItemView"));
    EXPECT_EQ(Get(Const::ItemKey(20, 3)), 1);

    ASSERT_TRUE(EnterStage(40));
    CloseOutline();
    for (int item : {0, 1, 3}) {
        TapArea(40, 1, item);
        EXPECT_EQ(Get(Const::ItemKey(40, item)), 1) << item;
        CloseItemDetail();
    }
    Manager()->SelectItem(2);
    EXPECT_EQ(Get(Const::ItemKey(40, 2)), 0);
}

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

TEST_F(GamePlayTest, TheSuspectListRevealsTheDeductionButton) {
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(5, i), 1);
    ASSERT_TRUE(EnterStage(5));
    CloseOutline();
    EXPECT_TRUE(Shown("UICanvas/ItemBar/Yougisha"));
    EXPECT_FALSE(Shown("UICanvas/ItemBar/Suiri"));
    Tap("UICanvas/ItemBar/Yougisha");
    EXPECT_EQ(Get("STAGE_YOUGI_WATCH05"), 1);
    EXPECT_TRUE(Shown("UICanvas/ItemBar/Suiri"));
    EXPECT_TRUE(Shown("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/View01"));
    EXPECT_FALSE(Shown("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/View02"));
}

TEST_F(GamePlayTest, SuspectCardsShowTheirPictureAndTexts) {
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(7, i), 1);
    ASSERT_TRUE(EnterStage(7));
    CloseOutline();
    Tap("UICanvas/ItemBar/Yougisha");
    Tap("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/View01/Suspect2");
    const std::string card = "UICanvas/UIParts/YougishaViewBase/YougishaView/Detail/Card/";
    ASSERT_TRUE(Shown("UICanvas/UIParts/YougishaViewBase/YougishaView/Detail"));
    EXPECT_EQ(h.Find(card + "Frame/Image")->GetComponent<engine::Image>()->sprite.path, "Quest/Chara/C07_02");
    const YougishaData y = Const::GetStageInfo(7).yougishas[1];
    EXPECT_EQ(TextOf(card + "Name"), y.name);
    EXPECT_EQ(TextOf(card + "Kankei"), y.kankei);
    EXPECT_EQ(TextOf(card + "Msg"), y.msg);
}

TEST_F(GamePlayTest, ExtendedStagesListFourSuspectsAndStageFortyLabelsItsCard) {
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(10, i), 1);
    ASSERT_TRUE(EnterStage(10));
    CloseOutline();
    Tap("UICanvas/ItemBar/Yougisha");
    EXPECT_TRUE(Shown("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/View02"));
    EXPECT_FALSE(Shown("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/View01"));
    EXPECT_EQ(TextOf("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/View02/Suspect4/Name"),
              Const::GetStageInfo(10).yougishas[3].name);

    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(40, i), 1);
    ASSERT_TRUE(EnterStage(40));
    CloseOutline();
    Tap("UICanvas/ItemBar/Yougisha");
    Tap("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/View02/Suspect1");
    EXPECT_EQ(TextOf("UICanvas/UIParts/YougishaViewBase/YougishaView/Detail/Card/Kettei/Label"), "この人物を選ぶ");
}

TEST_F(GamePlayTest, EveryCaseCanBeInvestigatedUpToTheDeductionButton) {
    for (int stage = 1; stage <= 40; ++stage) {
        ASSERT_EQ(caseart::CaseTapAreas(stage).size(), 4u) << stage;
        ASSERT_TRUE(EnterStage(stage)) << stage;
        if (stage == 1) {
            h.RunSeconds(2);
            Tap("UICanvas/TutorialDialog/Card/Begin");
        }
        CloseOutline();
        FindAllItems(stage);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Get(Const::ItemKey(stage, i)), 1) << stage << " item " << i;
        ASSERT_TRUE(Shown("UICanvas/ItemBar/Yougisha")) << stage;
        Tap("UICanvas/ItemBar/Yougisha");
        Tap("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/Close");
        EXPECT_TRUE(Shown("UICanvas/ItemBar/Suiri")) << stage;
    }
}

}  // namespace


namespace {

TEST_F(GamePlayTest, ANoToAQuestionTapsOnceAYesTwice) {
    ASSERT_TRUE(EnterStage(9));
    CloseOutline();
    Tap("UICanvas/TopBar/Menu");
    Tap("UICanvas/Menu/Card/StageSelect");  // asks question 3, no sound of its own
    ClearSounds();
    Tap("UICanvas/CheckDialog/Base/Card/No");
    EXPECT_EQ(Taps(), 1);
    Manager()->Hint_Select(1);  // question 6: a yes only asks for a video
    h.RunFrames(1);
    ClearSounds();
    Tap("UICanvas/CheckDialog/Base/Card/Yes");
    h.RunFrames(2);
    EXPECT_EQ(Taps(), 2);
}

TEST_F(GamePlayTest, AMissingItemIsOfferedByVideoOnlyWhenOneCanBeShown) {
    ads->Settings().latencySeconds = 0;
    ASSERT_TRUE(EnterStage(9));
    CloseOutline();
    h.RunSeconds(1);
    bool canShow = GameManager::Instance()->CheckReward();
    Tap("UICanvas/ItemBar/Slot2");
    EXPECT_EQ(Shown("UICanvas/CheckDialog/Base"), canShow);
    if (canShow) {
        EXPECT_EQ(TextOf("UICanvas/CheckDialog/Base/Card/Message"), "動画を視聴して\n現場アイテムを入手しますか？");
        EXPECT_EQ(OpenQuestion(), 7);
    }
    h.platform.SetInternetReachable(false);  // no network: no offer, nothing happens
    if (canShow) Tap("UICanvas/CheckDialog/Base/Card/No");
    ClearSounds();
    Tap("UICanvas/ItemBar/Slot2");
    EXPECT_FALSE(Shown("UICanvas/CheckDialog/Base"));
    EXPECT_EQ(Taps(), 0);
}

TEST_F(GamePlayTest, ThePictureAloneFillsTheRoomOfTheBandsAndActsOnNothingHidden) {
    ASSERT_TRUE(EnterStage(7));
    CloseOutline();
    auto viewRect = [&] { return h.Find("GameCanvas/Picture")->GetComponent<engine::RectTransform>()->ScreenRect(); };
    auto picRect = [&] { return h.Find("GameCanvas/Picture/Grid/Main1")->GetComponent<engine::RectTransform>()->ScreenRect(); };
    const engine::Rect framed = viewRect();
    h.Find("GameCanvas/Picture")->GetComponent<engine::ScrollView>()->MoveContent({0, -1e9f});  // at the bottom edge
    Tap("UICanvas/TopBar/UIOff");
    EXPECT_FALSE(Shown("UICanvas"));
    ASSERT_TRUE(Shown("GameCanvas/UIOn"));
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
    h.Find("GameCanvas/Picture")->GetComponent<engine::ScrollView>()->MoveContent({0, 1e9f});
    h.RunFrames(1);
    h.TapAt(h.CenterOf(*h.Find(Area(7, 1, 0))));
    EXPECT_EQ(Get(Const::ItemKey(7, 0)), 0);
    h.platform.PressBack();
    h.RunFrames(1);
    EXPECT_TRUE(Shown("UICanvas/TopBar"));
    EXPECT_FALSE(Shown("GameCanvas/UIOn"));
    EXPECT_FALSE(Shown("UICanvas/CheckDialog/Base"));
    EXPECT_FALSE(Shown("UICanvas/UIParts/ItemViewBase/ItemView"));
    h.RunFrames(2);
    EXPECT_NEAR(viewRect().h, framed.h, 0.5f);
    h.platform.PressBack();  // with the interface back, the key asks as ever
    h.RunFrames(1);
    EXPECT_TRUE(Shown("UICanvas/CheckDialog/Base"));
}

TEST_F(GamePlayTest, TheBackKeyClosesTheTopmostPanelAndOtherwiseAsksBeforeLeaving) {
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(8, i), 1);
    ASSERT_TRUE(EnterStage(8));
    auto back = [&] {
        h.platform.PressBack();
        h.RunFrames(1);
    };
    EXPECT_TRUE(Shown("UICanvas/UIParts/FirstViewBase/FirstView"));
    back();
    EXPECT_FALSE(Shown("UICanvas/UIParts/FirstViewBase/FirstView"));
    Tap("UICanvas/ItemBar/Yougisha");
    Tap("UICanvas/UIParts/YougishaViewBase/YougishaView/Card/View01/Suspect1");
    back();  // the card first, then the list
    EXPECT_FALSE(Shown("UICanvas/UIParts/YougishaViewBase/YougishaView/Detail"));
    EXPECT_TRUE(Shown("UICanvas/UIParts/YougishaViewBase/YougishaView"));
    back();
    EXPECT_FALSE(Shown("UICanvas/UIParts/YougishaViewBase/YougishaView"));
    back();  // nothing open: the question of leaving, never the leaving itself
    EXPECT_TRUE(Shown("UICanvas/CheckDialog/Base"));
    back();  // answers no
    EXPECT_FALSE(Shown("UICanvas/CheckDialog/Base"));
    h.RunSeconds(1);
    EXPECT_EQ(h.engine.ActiveSceneName(), "GamePlayScene");
    back();
    Tap("UICanvas/CheckDialog/Base/Card/Yes");
    back();  // the cover is fading in: the key does nothing now
    EXPECT_FALSE(Shown("UICanvas/CheckDialog/Base"));
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
}

}  // namespace
