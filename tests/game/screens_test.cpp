// Renders the screens a player meets to build/tests/screenshots/*.png through the
// software renderer, at the three window sizes of test::kPlayerWindows, for people to
// look at. The checks only make sure each picture was written.
#include <filesystem>

#include "GameFixture.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

struct Screens : test::ScreenShots<test::GameFixture> {};

TEST_P(Screens, MenusAndTheInvestigation) {
    // With the tutorial marked as played, Start leads to the stage list. Without it, Start would
    // go straight into a case and the wait for StageSelectScene would fail.
    Set("TUTORIAL_PLAY", 1);
    for (int s = 1; s <= 6; ++s) Set(Const::ClearKey(s), s);
    ASSERT_TRUE(Boot());
    Shot("title");
    Tap("TitleCanvas/Setting");
    Shot("title_settings");
    Tap("TitleCanvas/SettingView/Card/Close");
    Tap("TitleCanvas/Contact");
    Tap("TitleCanvas/ContactView/Card/Input");
    h.platform.TypeText("ステージ7の解説がとても面白かったです。\n続編も楽しみにしています！");
    // Composed text is input still being converted and not yet committed, so the picture shows the
    // field with both kinds. The empty Compose after the shot ends it before the form is closed.
    h.platform.Compose("よろしく");
    Shot("contact_form");
    h.platform.Compose("");
    Tap("TitleCanvas/ContactView/Card/Close");
    Tap("TitleCanvas/Start");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
    Shot("stage_select");

    // Cleared only now, after the menu pictures, because Start above needed the flag set.
    Set("TUTORIAL_PLAY", 0);  // case 1's first play teaches
    ASSERT_TRUE(EnterStage(1));
    h.RunSeconds(2);
    Shot("stage01_tutorial");
    Tap(nodes::kTutorialBegin);
    Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    Shot("stage01_lesson_drag");

    ASSERT_TRUE(EnterStage(7));
    Shot("stage07_outline");
    Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    // The first item is opened and closed so that it already counts as found. The second stays
    // open for the picture.
    TapArea(nodes::TapArea(7, 0));
    Tap(nodes::Panel(CasePanel::Item) + "/Card/Close");
    TapArea(nodes::TapArea(7, 1));
    Shot("stage07_item_detail");
    Tap(nodes::Panel(CasePanel::Item) + "/Card/Close");
    h.RunFrames(1);
    engine::Rect view = h.Find(nodes::kPicture)->GetComponent<engine::RectTransform>()->ScreenRect();
    // Looks down the middle column from the view's centre, in steps of 20, for a point where the
    // bare picture is hit. The first one is tapped. If there is none, no tap is made and the
    // picture shows the marks alone.
    for (float y = view.y + view.h / 2; y < view.y + view.h - 40; y += 20)
        if (engine::Object* hit = h.engine.UI().HitTest({view.x + view.w / 2, y}); hit && hit->Name() == "Main1") {
            h.TapAt({view.x + view.w / 2, y});  // a spot with nothing in it
            break;
        }
    // Ten frames are about a sixth of a second, short enough for the answer to the miss to be
    // still up.
    h.RunFrames(10);
    Shot("stage07_miss_and_marks");

    ASSERT_TRUE(EnterStage(10));
    Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    Tap(nodes::kToPicture2);
    Shot("stage10_picture2");

    // Stored before the case is entered, so it opens with its four items found.
    for (int i = 0; i < 4; ++i) Set(Const::ItemKey(20, i), 1);
    ASSERT_TRUE(EnterStage(20));
    Tap(nodes::Panel(CasePanel::First) + "/Card/Close");
    Tap(nodes::kYougishaButton);
    Shot("stage20_suspects");
    Tap(nodes::Panel(CasePanel::Yougisha) + "/Card/Close");
    Shot("stage20_investigation");
    Tap(nodes::kYougishaButton);
    Tap(nodes::Panel(CasePanel::Yougisha) + "/Card/View02/Suspect4");
    Shot("stage20_suspect_card");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Screens, test::kPlayerWindows, test::WindowName);

}  // namespace
