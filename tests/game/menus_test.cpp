// The title and the stage select, through the real scenes.
#include "GameFixture.h"
#include "engine/ui/Text.h"
#include "menus/StageSelectManager.h"

namespace {

using test::GameFixture;

struct TitleTest : GameFixture {};

// Nothing here stores TUTORIAL_PLAY, and that sends Start past the stage select. The stage number
// is read right after the tap, before GamePlayScene is awaited, so the tap itself has to set it.
TEST_F(TitleTest, TheFirstStartLeadsStraightIntoStageOne) {
    ASSERT_TRUE(Boot());
    Tap("TitleCanvas/Start");
    EXPECT_EQ(GameManager::StageNumber(), 1);
    ASSERT_TRUE(RunUntilScene("GamePlayScene"));
}

TEST_F(TitleTest, OnceTheTutorialWasPlayedStartLeadsToTheStageSelect) {
    Set("TUTORIAL_PLAY", 1);
    ASSERT_TRUE(Boot());
    Tap("TitleCanvas/Start");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
}

TEST_F(TitleTest, TheSettingsPanelOpensTheCreditsOfTheDrawingSetAndTheLineBreakModel) {
    ASSERT_TRUE(Boot());
    const std::string credits = "TitleCanvas/SettingView/Credits";
    Tap("TitleCanvas/Setting");
    EXPECT_FALSE(Shown(credits)) << "the settings open on their own card";
    Tap("TitleCanvas/SettingView/Card/CreditsButton");
    ASSERT_TRUE(Shown(credits));
    std::string body;
    // The credits are spread over two Text objects. Joining them first lets the search pass
    // whichever of the two holds a name.
    for (const char* part : {"/Card/Body1", "/Card/Body2"}) body += h.Find(credits + part)->GetComponent<engine::Text>()->text;
    for (const char* said : {"Fluent Emoji", "Microsoft Corporation", "MIT ライセンス", "BudouX", "Google LLC",
                             "Apache License 2.0"})
        EXPECT_NE(body.find(said), std::string::npos) << said;
    Tap(credits + "/Card/Close");
    EXPECT_FALSE(Shown(credits));
    EXPECT_TRUE(Shown("TitleCanvas/SettingView")) << "back on the settings card";

    // Left open when the whole panel closes, it does not come back with it.
    Tap("TitleCanvas/SettingView/Card/CreditsButton");
    // Back is pressed with the credits still open and has to close the whole panel, not just the
    // card on top. The frame after it lets the game handle the key.
    h.platform.PressBack();
    h.RunFrames(1);
    EXPECT_FALSE(Shown("TitleCanvas/SettingView"));
    Tap("TitleCanvas/Setting");
    EXPECT_FALSE(Shown(credits));
}

TEST_F(TitleTest, TheAllClearPanelShowsOnceThenTheRunsFlagShowsTheSecond) {
    Set("ALL_CLEAR", 1);
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(Shown("TitleCanvas/OkView"));
    EXPECT_FALSE(Shown("TitleCanvas/OkView2"));
    // Showing the panel also stores CLEAR_REVIEW. The later visits expect OkView to stay away
    // although the test never takes ALL_CLEAR back.
    EXPECT_EQ(Get("CLEAR_REVIEW"), 1);
    // Going on from the last case sets the run's flag: the next visit shows okview2 once.
    GameManager::Instance()->isAllClear(true);
    GameManager::ChangeScene("TitleScene");
    // The title is already the active scene when the change is asked for, so waiting for
    // TitleScene alone could be met by the old one. Seeing LoadingScene first proves that a new
    // title was loaded.
    ASSERT_TRUE(RunUntilScene("LoadingScene"));
    ASSERT_TRUE(RunUntilScene("TitleScene"));
    EXPECT_FALSE(Shown("TitleCanvas/OkView"));
    EXPECT_TRUE(Shown("TitleCanvas/OkView2"));
    // Called without an argument, isAllClear reads the flag. The title has used it up by now,
    // which is why the third visit shows neither panel.
    EXPECT_FALSE(GameManager::Instance()->isAllClear());
    // Leaving the last case another way shows nothing.
    GameManager::ChangeScene("TitleScene");
    ASSERT_TRUE(RunUntilScene("LoadingScene"));
    ASSERT_TRUE(RunUntilScene("TitleScene"));
    EXPECT_FALSE(Shown("TitleCanvas/OkView"));
    EXPECT_FALSE(Shown("TitleCanvas/OkView2"));
}

TEST_F(TitleTest, TheSettingsPanelShowsExactlyTheMarkerOfTheSoundState) {
    // 0 means sound on, and both 1 and 2 count as off. The value is stored before Boot, so the
    // title starts with it.
    for (int config : {0, 1, 2}) {
        Set("SOUND_CONFIG", config);
        ASSERT_TRUE(Boot());
        Tap("TitleCanvas/Setting");
        ASSERT_TRUE(Shown("TitleCanvas/SettingView"));
        EXPECT_EQ(Shown("TitleCanvas/SettingView/Card/SoundToggle/On"), config == 0) << config;
        EXPECT_EQ(Shown("TitleCanvas/SettingView/Card/SoundToggle/Off"), config != 0) << config;
        Tap("TitleCanvas/SettingView/Card/SoundToggle");
        // The tap turns 0 into 1, and 1 or 2 into 0. A stored 2 therefore shows Off, becomes 0 and
        // then shows On; the toggle does not bring the 2 back.
        EXPECT_EQ(Get("SOUND_CONFIG"), config == 0 ? 1 : 0);
        EXPECT_EQ(Shown("TitleCanvas/SettingView/Card/SoundToggle/On"), config != 0);
        EXPECT_EQ(Shown("TitleCanvas/SettingView/Card/SoundToggle/Off"), config == 0);
        Tap("TitleCanvas/SettingView/Card/Close");
        EXPECT_FALSE(Shown("TitleCanvas/SettingView"));
    }
}

TEST_F(TitleTest, SwitchingSoundOffIsSilentAndStopsTheMusicOnPlaysTheTapAndTheTitleMusic) {
    ASSERT_TRUE(Boot());
    h.RunSeconds(2.5);  // the title music has faded in
    EXPECT_TRUE(MusicSounding("bgm_top"));
    Tap("TitleCanvas/Setting");
    // Forgets the sound of the tap that opened the settings, so the counts below cover the toggle
    // alone.
    ClearSounds();
    Tap("TitleCanvas/SettingView/Card/SoundToggle");  // off
    EXPECT_EQ(Taps(), 0);
    h.RunSeconds(2.5);
    EXPECT_FALSE(MusicSounding("bgm_top"));
    Tap("TitleCanvas/SettingView/Card/SoundToggle");  // on again
    // The count still runs from ClearSounds: 0 after switching off, 1 after switching on. The tap
    // that turns sound on is thus heard, as the new state already applies to it.
    EXPECT_EQ(Taps(), 1);
    h.RunSeconds(2.5);
    EXPECT_TRUE(MusicSounding("bgm_top"));
}

TEST_F(TitleTest, LinkButtonsOpenTheirAddressesAndNothingElse) {
    ASSERT_TRUE(Boot());
    for (int v = 1; v <= 9; ++v) Tap("TitleCanvas/Link" + std::to_string(v));
    ASSERT_EQ(h.platform.OpenedUrls().size(), 9u);
    // Addresses are listed in the order of the taps, so index 0 belongs to Link1 and index 1 to
    // Link2. A piece of the path is enough here; the full addresses are compared in
    // outreach_links_test.cpp.
    EXPECT_NE(h.platform.OpenedUrls()[0].find("/intent/tweet?text="), std::string::npos);
    EXPECT_NE(h.platform.OpenedUrls()[1].find("/R/msg/text/?"), std::string::npos);
}

// The store buttons follow the device's system, whatever runs the game: a
// phone's browser opens the phone's own store.
TEST_F(TitleTest, StoreButtonsOpenTheStoreOfTheDevicesSystem) {
    struct Device {
        const char* what;
        engine::PlatformKind kind;
        engine::DeviceSystem system;
        const char* thisGame;    // Link3
        const char* otherTitle;  // Link6
    };
    // Link3 and Link6 are paired because they fall back to opposite stores: on a system that is
    // neither Android nor iOS, Link3 opens the App Store and Link6 Google Play. The browser rows
    // differ only in system, which shows that the kind of platform does not decide.
    const Device devices[] = {
        {"Android's browser", engine::PlatformKind::Browser, engine::DeviceSystem::Android, "play.google.com",
         "play.google.com"},
        {"an iPhone's browser", engine::PlatformKind::Browser, engine::DeviceSystem::IOS, "apps.apple.com",
         "apps.apple.com"},
        {"a computer's browser", engine::PlatformKind::Browser, engine::DeviceSystem::Other, "apps.apple.com",
         "play.google.com"},
        {"the desktop game", engine::PlatformKind::Desktop, engine::DeviceSystem::Other, "apps.apple.com",
         "play.google.com"},
    };
    for (const auto& d : devices) {
        SCOPED_TRACE(d.what);
        // Starts from the current device and changes two fields, so the rest of the description
        // stays as it was.
        engine::DeviceInfo info = h.platform.Device();
        info.kind = d.kind;
        info.system = d.system;
        h.platform.SetDevice(info);
        ASSERT_TRUE(Boot());
        // Earlier rounds may have left addresses in the list, so this round reads from its own
        // start. With 2 entries before, Link3 lands at index 2 and Link6 at index 3.
        const size_t before = h.platform.OpenedUrls().size();
        Tap("TitleCanvas/Link3");
        Tap("TitleCanvas/Link6");
        ASSERT_EQ(h.platform.OpenedUrls().size(), before + 2);
        EXPECT_NE(h.platform.OpenedUrls()[before].find(d.thisGame), std::string::npos);
        EXPECT_NE(h.platform.OpenedUrls()[before + 1].find(d.otherTitle), std::string::npos);
    }
}

struct StageSelectTest : GameFixture {
    // Looked up on each call, not kept: Enter loads the scene again, and a pointer from an earlier
    // visit would belong to the scene that was left.
    StageSelectManager* Manager() { return h.engine.FindObjectOfType<StageSelectManager>(); }
    std::string Cell(int s) { return "StageSelectCanvas/Scroll/Grid/Stage" + Const::TwoDigits(s); }
    enum Look { Locked, Playable, Cleared };
    // The lock is tested first, so it wins over a clear mark on the same cell. A cell with neither
    // mark is the playable one.
    Look LookOf(int s) {
        if (Shown(Cell(s) + "/Close")) return Locked;
        return Shown(Cell(s) + "/Clear") ? Cleared : Playable;
    }
    // Goes through SplashScene so that StageSelectScene is not already active when the wait
    // begins. Without this, a second Enter in a loop could pass on the grid built from the
    // previous case's values.
    bool Enter() {
        h.engine.LoadSceneNow("SplashScene");
        h.RunFrames(1);
        GameManager::ChangeScene("StageSelectScene");
        return RunUntilScene("StageSelectScene");
    }
};

// clear_st counts the stages cleared in a row from stage 1, where any stored value above zero is a
// clear. With 1, 2 and 4 stored the run ends at 2: stage 3 is playable, and stage 4 stays locked
// despite its own clear.
TEST_F(StageSelectTest, TheGridFollowsTheUnbrokenRunOfClears) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> keys;  // stage, stored value
        int clearSt;
        std::vector<Look> first5;
    } cases[] = {
        {"no progress", {}, 0, {Playable, Locked, Locked, Locked, Locked}},
        {"1, 2 and 4 cleared", {{1, 1}, {2, 2}, {4, 4}}, 2, {Cleared, Cleared, Playable, Locked, Locked}},
        {"zero and negative values", {{1, 1}, {2, 0}, {3, -3}}, 1, {Cleared, Playable, Locked, Locked, Locked}},
        {"any positive value", {{1, 7}}, 1, {Cleared, Playable, Locked, Locked, Locked}},
    };
    for (const Case& c : cases) {
        // Stored values outlast a case, so all forty are reset before this case writes its own.
        for (int s = 1; s <= 40; ++s) Set(Const::ClearKey(s), 0);
        for (auto [s, v] : c.keys) Set(Const::ClearKey(s), v);
        ASSERT_TRUE(Enter()) << c.name;
        EXPECT_EQ(Manager()->clear_st, c.clearSt) << c.name;
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(LookOf(s), c.first5[s - 1]) << c.name << " stage " << s;
        EXPECT_EQ(LookOf(40), Locked) << c.name;
    }
}

TEST_F(StageSelectTest, AllFortyClearedOpensEveryStage) {
    for (int s = 1; s <= 40; ++s) Set(Const::ClearKey(s), s);
    ASSERT_TRUE(Enter());
    // With clear_st at 40 the next stage would be 41, which has no cell, so no cell is left in the
    // playable look.
    EXPECT_EQ(Manager()->clear_st, 40);
    for (int s = 1; s <= 40; ++s) EXPECT_EQ(LookOf(s), Cleared) << s;
}

TEST_F(StageSelectTest, LockedStagesIgnoreTapsAndACleardStageCanBeReplayed) {
    Set(Const::ClearKey(1), 1);
    ASSERT_TRUE(Enter());
    // Calls the manager directly, so its own limit is tested and not just the cell's button. The
    // second that follows gives a wrongly started scene change time to show.
    Manager()->SelectStage(3);  // beyond clear_st + 1
    h.RunSeconds(1);
    EXPECT_EQ(h.engine.ActiveSceneName(), "StageSelectScene");
    EXPECT_EQ(GameManager::StageNumber(), 0);
    Manager()->SelectStage(1);
    EXPECT_EQ(GameManager::StageNumber(), 1) << "set before the fade";
    ASSERT_TRUE(RunUntilScene("GamePlayScene"));
    EXPECT_EQ(GameManager::StageNumber(), 1);
}

TEST_F(StageSelectTest, StageNumbersOutsideOneToFortyAreIgnoredEvenWithAllCleared) {
    for (int s = 1; s <= 40; ++s) Set(Const::ClearKey(s), s);
    ASSERT_TRUE(Enter());
    // With all forty cleared, 41 equals clear_st + 1 and would pass the check for locked stages.
    // It needs the separate limit of 40.
    for (int st : {0, -1, 41}) Manager()->SelectStage(st);
    h.RunSeconds(1);
    EXPECT_EQ(h.engine.ActiveSceneName(), "StageSelectScene");
    EXPECT_EQ(GameManager::StageNumber(), 0);
}

TEST_F(StageSelectTest, ATapDuringTheOpeningFadeKeepsASecondTapOut) {
    // Makes stage 3 playable and stage 2 open for replay, so both taps below aim at stages that
    // could start.
    for (int s = 1; s <= 2; ++s) Set(Const::ClearKey(s), s);
    h.engine.LoadSceneNow("SplashScene");
    h.RunFrames(1);
    GameManager::ChangeScene("StageSelectScene");
    // Stepping by single frames ends the wait on the frame the scene becomes active, so the 0.6 s
    // below count from its opening. The limit of 600 frames keeps a failed load from looping
    // forever.
    for (int f = 0; f < 600 && h.engine.ActiveSceneName() != "StageSelectScene"; ++f) h.RunFrames(1);
    h.RunSeconds(0.6);  // the slow fade-out that opens the scene is under way
    Tap(Cell(3));
    h.RunSeconds(0.3);  // its end must not let taps through again
    h.TapAt(h.CenterOf(*h.Find(Cell(2))));
    EXPECT_EQ(GameManager::StageNumber(), 3);
    int loads = 0;
    std::string last = h.engine.ActiveSceneName();
    for (int f = 0; f < 300; ++f) {
        h.RunFrames(1);
        // Counts entries into LoadingScene, not frames spent in it: last is updated on each change
        // of scene, and the name is compared only then. Stage select, loading, game play gives 1;
        // a second tap that got through would add another.
        if (h.engine.ActiveSceneName() != last && (last = h.engine.ActiveSceneName()) == "LoadingScene") ++loads;
    }
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(h.engine.ActiveSceneName(), "GamePlayScene");
    EXPECT_EQ(GameManager::StageNumber(), 3);
}

TEST_F(StageSelectTest, ThePlayableStageStartsWhenTappedAndBackLeadsToTheTitle) {
    Set(Const::ClearKey(1), 1);
    ASSERT_TRUE(Enter());
    Tap(Cell(2));
    EXPECT_EQ(GameManager::StageNumber(), 2);
    ASSERT_TRUE(RunUntilScene("GamePlayScene"));
    GameManager::ChangeScene("StageSelectScene");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
    Tap("StageSelectCanvas/Header/Back");
    ASSERT_TRUE(RunUntilScene("TitleScene"));
}

TEST_F(StageSelectTest, TheListOpensAtTheNewestOpenCase) {
    struct Case {
        int cleared;  // stages 1 … cleared
        // With 25 cleared the newest open case is 26. With 40 cleared it stays 40, as there is no
        // stage 41.
        int newest;   // the open case that must be in view
    } cases[] = {{0, 1}, {25, 26}, {40, 40}};
    for (const Case& c : cases) {
        for (int s = 1; s <= 40; ++s) Set(Const::ClearKey(s), s <= c.cleared ? s : 0);
        ASSERT_TRUE(Enter());
        engine::Rect view = h.Find("StageSelectCanvas/Scroll")->GetComponent<engine::RectTransform>()->ScreenRect();
        engine::Rect cell = h.Find(Cell(c.newest))->GetComponent<engine::RectTransform>()->ScreenRect();
        // Both edges are compared, so the cell has to lie wholly inside the list's view; a cell
        // cut off at either end fails.
        EXPECT_GE(cell.y, view.y) << c.cleared;
        EXPECT_LE(cell.y + cell.h, view.y + view.h) << c.cleared;
        if (c.cleared == 0) {
            EXPECT_FLOAT_EQ(h.Find("StageSelectCanvas/Scroll/Grid")->localPosition.y, 0) << "the top stays the top";
        }
    }
}

}  // namespace
