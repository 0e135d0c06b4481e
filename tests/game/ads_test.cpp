// The game manager's advertising on the simulated network: which exits show
// an interstitial, how a rewarded outcome reaches the scene, the two banners
// and the network watch with its offline cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "ads_fixture.h"
#include "engine/ui/UISystem.h"

using namespace adtest;

namespace {

// Looks for the part inside each text, not for an equal text, so a label may hold more words
// around it. An empty list gives false.
bool Contains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != t.npos; });
}

// ---------------------------------------------------------------- interstitial

struct ExitCase {
    int stage;
    bool online;
    bool shows;
    // googletest finds this friend by argument-dependent lookup and prints it as the parameter of
    // a failing case, instead of the raw bytes of the struct.
    friend void PrintTo(const ExitCase& c, std::ostream* os) {
        *os << "stage " << c.stage << (c.online ? " online" : " offline");
    }
};

class InterstitialByStage : public AdsFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(InterstitialByStage, ShowsOnlyFromStageThreeWhenHeldAndOnline) {
    const ExitCase c = GetParam();
    Boot();
    // With the ad known to be held, a case that shows nothing can only owe it to the stage or the
    // network set afterwards.
    ASSERT_TRUE(Gm().CheckInterstitial());
    GameManager::StageNumber(c.stage);
    h.platform.SetInternetReachable(c.online);
    Gm().ShowInterstitial();
    h.RunFrames(1);
    EXPECT_EQ(sim->ShownCount(AdFormat::Interstitial), c.shows ? 1 : 0);
    EXPECT_EQ(Logged("ShowInterstitial"), c.shows);
    EXPECT_EQ(h.engine.ClockPaused(), c.shows);
}

// Stages 2 and 3 stand on either side of the limit, and stage 3 comes both online and offline, so
// one pair tests the stage alone and the other the network alone.
INSTANTIATE_TEST_SUITE_P(Exits, InterstitialByStage,
                         ::testing::Values(ExitCase{1, true, false}, ExitCase{2, true, false},
                                           ExitCase{3, true, true}, ExitCase{5, true, true},
                                           ExitCase{3, false, false}));

TEST_F(AdsFixture, AnInterstitialPausesTheGameAndClosingRestartsTheMainMusicAndReloads) {
    Boot();
    GameManager::StageNumber(3);
    const int loads = sim->LoadCount(AdFormat::Interstitial);
    Gm().ShowInterstitial();
    EXPECT_EQ(Music(), "");  // stopped at once
    h.RunFrames(1);
    ASSERT_EQ(sim->Showing(), AdFormat::Interstitial);
    EXPECT_TRUE(h.engine.ClockPaused());
    EXPECT_EQ(Pauses().notices, std::vector<bool>{true});
    EXPECT_TRUE(Contains(h.engine.UI().ShownTexts(), "TEST AD"));
    // Compared without tolerance below: a paused clock gets no step at all, so ten frames must
    // leave the very same value.
    const double frozen = h.engine.Time();
    h.RunFrames(10);
    EXPECT_EQ(h.engine.Time(), frozen);  // the game clock stands still under the ad

    // Closing happens in two halves. The tap takes the ad down and sends the resume notice before
    // it returns; the log line, the music and the reload follow in the next frame, where the
    // closed event is handled.
    ASSERT_TRUE(h.Tap("TestAdCanvas/FullScreen/Close"));  // the ad reads the tap itself
    EXPECT_FALSE(sim->Showing());
    EXPECT_EQ(Pauses().notices, (std::vector<bool>{true, false}));
    h.RunFrames(1);  // the closed event's work
    EXPECT_TRUE(Logged("Interstitial ad full screen content closed."));
    EXPECT_EQ(Music(), "bgm_main");
    EXPECT_EQ(sim->LoadCount(AdFormat::Interstitial), loads + 1);
    EXPECT_GT(h.engine.Time(), frozen);
}

struct TwoExits {
    bool secondLoads;
    int shown;
    friend void PrintTo(const TwoExits& c, std::ostream* os) { *os << (c.secondLoads ? "reloads" : "no fill"); }
};

class TwoExitsInARow : public AdsFixture, public ::testing::WithParamInterface<TwoExits> {};

TEST_P(TwoExitsInARow, ShowTwoOnlyWhenTheSecondAdLoadedBetween) {
    Boot();
    GameManager::StageNumber(5);
    Gm().ShowInterstitial();
    h.RunFrames(1);
    // The first ad is already on screen, so this setting touches only the reload that closing it
    // starts. Set before Boot, it would leave nothing for the first exit either.
    sim->Behaviour(AdFormat::Interstitial).fill = GetParam().secondLoads;
    ASSERT_TRUE(sim->CloseShownAd());
    h.RunFrames(4);  // close, its reload, the answer, its handler
    Gm().ShowInterstitial();
    h.RunFrames(1);
    EXPECT_EQ(sim->ShownCount(AdFormat::Interstitial), GetParam().shown);
    EXPECT_EQ(log.HasError("interstitial ad failed to load an ad with error : "), !GetParam().secondLoads);
}

INSTANTIATE_TEST_SUITE_P(Loads, TwoExitsInARow, ::testing::Values(TwoExits{true, 2}, TwoExits{false, 1}));

TEST_F(AdsFixture, TwoExitsWithinTheReloadShowOnlyOne) {
    Boot();
    GameManager::StageNumber(5);
    Gm().ShowInterstitial();
    h.RunFrames(1);
    ASSERT_TRUE(sim->CloseShownAd());
    // Two frames fewer than in the test above, where the ad is ready for the second exit. Here the
    // second exit finds nothing to show.
    h.RunFrames(2);  // closed and reloading: the reload has not answered
    Gm().ShowInterstitial();
    h.RunFrames(1);
    EXPECT_EQ(sim->ShownCount(AdFormat::Interstitial), 1);
}

TEST_F(AdsFixture, AFailureToOpenIsLoggedAndReloadsThreeSecondsLater) {
    Boot();
    GameManager::StageNumber(4);
    sim->Behaviour(AdFormat::Interstitial).failToOpen = true;
    const int loads = sim->LoadCount(AdFormat::Interstitial);
    Gm().ShowInterstitial();
    h.RunFrames(2);
    EXPECT_FALSE(sim->Showing());
    EXPECT_TRUE(log.HasError("Interstitial ad failed to open full screen content with error : "));
    // With the two frames above, the first check falls about 2.93 s after the request and the
    // second about 3.13 s, on either side of the 3 s wait. Changing the wait means moving both.
    h.RunSeconds(2.9);
    EXPECT_EQ(sim->LoadCount(AdFormat::Interstitial), loads);
    h.RunSeconds(0.2);
    EXPECT_EQ(sim->LoadCount(AdFormat::Interstitial), loads + 1);
}

// ---------------------------------------------------------------- rewarded video

TEST_F(AdsFixture, ShowRewardWithNothingLoadedFailsAtOnceWithTheMainMusic) {
    // Must come before Boot, which loads every format; set later, a video would already be held.
    sim->Behaviour(AdFormat::Rewarded).fill = false;
    Boot();
    EXPECT_TRUE(log.HasError("Rewarded ad failed to load an ad with error : "));
    // The refusal reaches the receiver inside this call, unlike a reward, which waits for a game
    // frame; the three frames at the end would show a second delivery.
    Gm().ShowReward(REWARD_TYPE::HINT);
    ASSERT_EQ(Receiver().calls.size(), 1u);  // before any frame runs
    EXPECT_FALSE(Receiver().calls[0].isSuccess);
    EXPECT_EQ(Receiver().calls[0].rt, REWARD_TYPE::HINT);
    EXPECT_EQ(Music(), "bgm_main");
    h.RunFrames(3);
    EXPECT_EQ(Receiver().calls.size(), 1u);
}

TEST_F(AdsFixture, OfflineTheRewardedRequestFailsAtOnce) {
    Boot();
    h.platform.SetInternetReachable(false);
    // Boot has loaded a video, so it is the missing network alone that makes the answer false
    // here.
    EXPECT_FALSE(Gm().CheckReward());
    Gm().ShowReward(REWARD_TYPE::SKIP);
    ASSERT_EQ(Receiver().calls.size(), 1u);
    EXPECT_FALSE(Receiver().calls[0].isSuccess);
    EXPECT_EQ(Receiver().calls[0].rt, REWARD_TYPE::SKIP);
}

// How much the network pays and whether the scene should hear of it. An amount of 0 is still
// announced on the ad as earned, but nothing reaches the receiver.
struct Earned {
    double amount;
    bool delivered;
    friend void PrintTo(const Earned& c, std::ostream* os) { *os << "amount " << c.amount; }
};

class RewardAmount : public AdsFixture, public ::testing::WithParamInterface<Earned> {};

TEST_P(RewardAmount, AnEarnedRewardArrivesOnceInTheFirstGameFrameAndClosingOnlyReloads) {
    sim->Settings().reward.amount = GetParam().amount;
    Boot();
    Gm().ShowReward(REWARD_TYPE::ITEM_KAIHOU);
    EXPECT_EQ(Music(), "");
    h.RunFrames(1);
    ASSERT_EQ(sim->Showing(), AdFormat::Rewarded);
    h.RunFrames(32);  // the countdown ends (0.5 s), the reward event's work sets the flags
    EXPECT_TRUE(Contains(h.engine.UI().ShownTexts(), "報酬を獲得しました"));
    EXPECT_TRUE(Receiver().calls.empty());  // the game is paused under the ad
    const int loads = sim->LoadCount(AdFormat::Rewarded);

    ASSERT_TRUE(h.Tap("TestAdCanvas/FullScreen/Close"));
    EXPECT_TRUE(Receiver().calls.empty());
    h.RunFrames(1);  // the first frame the game runs again
    if (GetParam().delivered) {
        ASSERT_EQ(Receiver().calls.size(), 1u);
        EXPECT_TRUE(Receiver().calls[0].isSuccess);
        EXPECT_EQ(Receiver().calls[0].rt, REWARD_TYPE::ITEM_KAIHOU);
        EXPECT_EQ(Music(), "bgm_main");
    } else {
        EXPECT_TRUE(Receiver().calls.empty());
    }
    h.RunFrames(5);
    EXPECT_EQ(Receiver().calls.size(), GetParam().delivered ? 1u : 0u);
    EXPECT_EQ(sim->LoadCount(AdFormat::Rewarded), loads + 1);  // the close reloads, nothing more
    EXPECT_TRUE(Logged("Rewarded ad full screen content closed."));
}

INSTANTIATE_TEST_SUITE_P(Amounts, RewardAmount, ::testing::Values(Earned{1, true}, Earned{0, false}));

TEST_F(AdsFixture, ClosingBeforeTheRewardDeliversNothingAndReloads) {
    // Ten frames are about 0.17 s, far short of 5 s, so the tap on Close comes while the reward is
    // still unearned.
    sim->Settings().rewardedSeconds = 5;
    Boot();
    const int loads = sim->LoadCount(AdFormat::Rewarded);
    Gm().ShowReward(REWARD_TYPE::HINT);
    h.RunFrames(10);
    ASSERT_TRUE(h.Tap("TestAdCanvas/FullScreen/Close"));
    h.RunFrames(10);
    EXPECT_TRUE(Receiver().calls.empty());
    EXPECT_EQ(sim->LoadCount(AdFormat::Rewarded), loads + 1);
    EXPECT_TRUE(Gm().CheckReward());  // the new video is in
    EXPECT_EQ(Music(), "");           // stays stopped until something starts music
}

// ---------------------------------------------------------------- banners

TEST_F(AdsFixture, InitialisationShowsTheBannerAndHidesTheRectangle) {
    Boot();
    EXPECT_TRUE(Gm().IsAdsInitialized());
    EXPECT_TRUE(sim->BannerOnScreen(AdFormat::Banner));
    EXPECT_FALSE(sim->BannerOnScreen(AdFormat::Rectangle));
    EXPECT_TRUE(Contains(h.engine.UI().ShownTexts(), "テスト広告"));
    // Both are asked to change from what initialisation left, so neither result below can come
    // from the starting state.
    Gm().RectangleAds(true);
    Gm().BannerAds(false);
    h.RunFrames(1);
    EXPECT_TRUE(sim->BannerOnScreen(AdFormat::Rectangle));
    EXPECT_FALSE(sim->BannerOnScreen(AdFormat::Banner));
    EXPECT_TRUE(Logged("rectangleView.Show"));
}

TEST_F(AdsFixture, BannerAdsFalseLogsBannerViewNullEvenWithAView) {
    Boot();
    ASSERT_TRUE(sim->BannerOnScreen(AdFormat::Banner));
    log.debug.clear();
    Gm().BannerAds(false);
    EXPECT_EQ(log.debug, std::vector<std::string>{"bannerView null"});
    h.RunFrames(1);
    EXPECT_FALSE(sim->BannerOnScreen(AdFormat::Banner));
}

TEST_F(AdsFixture, RectangleAdsBeforeTheFirstInitialisationStartsOneAndShowsNothing) {
    // With a 1 s answer the first initialisation is still open after one frame, and no rectangle
    // exists yet. The request then starts another initialisation, taking the count from 1 to 2,
    // and logs no Show.
    sim->Settings().initializeSeconds = 1;
    Load();
    h.RunFrames(1);  // the manager's own initialisation is under way
    ASSERT_EQ(sim->InitializeCount(), 1);
    Gm().RectangleAds(true);
    EXPECT_EQ(sim->InitializeCount(), 2);
    EXPECT_FALSE(Logged("rectangleView.Show"));
    h.RunFrames(1);
    EXPECT_FALSE(sim->BannerOnScreen(AdFormat::Rectangle));
}

TEST_F(AdsFixture, OverlappingInitialisationsAndLoadsHoldOneAdOfEachFormat) {
    // 0.1 s is about six frames, long enough for the requests below to overlap. The 20 frames
    // after them, about 0.33 s, leave time for the answers before the counting.
    sim->Settings().latencySeconds = 0.1f;
    Load();
    h.RunFrames(1);
    Gm().BannerAds(true);  // no view yet: two more initialisations
    Gm().RectangleAds(false);
    Gm().LoadInterstitialAds();
    Gm().LoadRewardedAds();
    h.RunFrames(20);
    // One from the manager itself, one from BannerAds and one from RectangleAds.
    EXPECT_EQ(sim->InitializeCount(), 3);
    for (AdFormat f : {AdFormat::Banner, AdFormat::Rectangle, AdFormat::Interstitial, AdFormat::Rewarded})
        EXPECT_EQ(sim->LiveAdCount(f), 1) << static_cast<int>(f);
    GameManager::StageNumber(3);
    Gm().ShowInterstitial();
    // A second request in the same frame must not count as another exit: one ad is held and one is
    // shown.
    Gm().ShowInterstitial();
    h.RunFrames(1);
    EXPECT_EQ(sim->ShownCount(AdFormat::Interstitial), 1);
}

// ---------------------------------------------------------------- network watch

TEST_F(AdsFixture, LosingTheNetworkShowsTheCoverAtTheNextCheckAndItsReturnReinitialises) {
    Boot();
    EXPECT_FALSE(CoverShown());
    h.platform.SetInternetReachable(false);
    h.RunFrames(1);
    EXPECT_FALSE(CoverShown());  // not until the periodic check
    h.RunSeconds(5.1);
    EXPECT_TRUE(CoverShown());
    EXPECT_TRUE(Gm().IsNetworkNG());
    EXPECT_FALSE(Gm().IsAdsInitialized());
    EXPECT_FALSE(Gm().CheckInterstitial());
    EXPECT_TRUE(Contains(h.engine.UI().ShownTexts(), "ネットワーク"));

    // A check while already offline changes nothing, not even a cover put away.
    const int inits = sim->InitializeCount();
    // Put away by hand, so a check that showed the cover again would be noticed. It is put back
    // below because the return of the network has to hide it.
    h.Find("NetWorkCheckerCanvas/Cover")->SetActive(false);
    Gm().CheckNetwork();
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(Gm().IsNetworkNG());
    EXPECT_EQ(sim->InitializeCount(), inits);
    h.Find("NetWorkCheckerCanvas/Cover")->SetActive(true);

    // Back online: the app's resume notice checks at once.
    h.platform.SetInternetReachable(true);
    // Both banners are set against their starting state, so that the last two lines prove that the
    // new initialisation restores it.
    Gm().BannerAds(false);
    Gm().RectangleAds(true);
    // Read after the two banner calls, which can start initialisations themselves; the increase of
    // one then belongs to the resume notice.
    const int initsBefore = sim->InitializeCount();
    h.platform.SendAppPause(false);
    h.RunFrames(1);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(Gm().IsNetworkNG());
    EXPECT_EQ(sim->InitializeCount(), initsBefore + 1);
    h.RunFrames(5);
    EXPECT_TRUE(Gm().IsAdsInitialized());
    EXPECT_TRUE(sim->BannerOnScreen(AdFormat::Banner));
    EXPECT_FALSE(sim->BannerOnScreen(AdFormat::Rectangle));
}

TEST_F(AdsFixture, OneCoverLivesAcrossScenesAboveEverything) {
    Boot();
    h.engine.RegisterScene("Empty", [](engine::Engine&) {});
    h.engine.LoadSceneNow("Empty");
    h.engine.LoadSceneNow("AdScene");  // the splash again: its copies go
    h.RunFrames(2);
    EXPECT_EQ(h.engine.FindObjectsOfType<NetWorkChecker>().size(), 1u);
    h.platform.SetInternetReachable(false);
    // A pause notice checks the network at once too, so the cover is up after one frame and not
    // only at the periodic check.
    h.platform.SendAppPause(true);
    h.RunFrames(1);
    EXPECT_TRUE(CoverShown());
    engine::Object* cover = h.Find("NetWorkCheckerCanvas/Cover");
    // The hit test gives the topmost object at the point, so the cover takes the touches meant for
    // whatever lies under it.
    EXPECT_EQ(h.engine.UI().HitTest({360, 200}), cover);
}

// ---------------------------------------------------------------- play events

TEST_F(AdsFixture, PlayLogNamesTheEventAndTheStageWithoutLeadingZeros) {
    Boot();
    GameManager::StageNumber(7);
    log.debug.clear();
    Gm().SendPlayLog(1);
    Gm().SendPlayLog(2);
    Gm().SendPlayLog(3);
    // Kind 4 has no event: four calls leave three lines.
    Gm().SendPlayLog(4);
    EXPECT_EQ(log.debug, (std::vector<std::string>{"PLAYLOG name:play_start_7", "PLAYLOG name:play_hint_7",
                                                   "PLAYLOG name:play_clear_7"}));
}

}  // namespace
