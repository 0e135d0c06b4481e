// The game's shared pieces: the confirmation dialog, the fade cover, the
// game manager lookup, the screen-shape rule and the progress keys, driven
// through the headless engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "data/Const.h"
#include "data/CoroutineUtils.h"
#include "data/GameManager.h"
#include "data/Progress.h"
#include "data/Util.h"
#include "engine/backends/headless/Harness.h"
#include "engine/core/Object.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "ui/Builder.h"
#include "ui/Style.h"

using engine::Object;

namespace {

// Records the dialog's events in order, like a scene controller would.
class DialogListener : public engine::Component {
public:
    // Borrowed from the fixture and assigned only after AddComponent returns. The handlers reach
    // it through this when an event fires and do not test it for null, so it has to be set before
    // the first event.
    std::vector<std::string>* log = nullptr;

protected:
    // Subscribing here and unsubscribing in OnDisable ties hearing to being active: a deactivated
    // listener gets nothing. Both tokens are kept because Remove needs them.
    void OnEnable() override {
        select_ = CheckDialog::Select.Add(*this, [this](int32_t id, int32_t v) {
            log->push_back("Select(" + std::to_string(id) + "," + std::to_string(v) + ")");
        });
        close_ = CheckDialog::DialogClose.Add(*this, [this] { log->push_back("DialogClose"); });
    }
    void OnDisable() override {
        CheckDialog::Select.Remove(select_);
        CheckDialog::DialogClose.Remove(close_);
    }

private:
    engine::EventToken select_ = 0, close_ = 0;
};

// Each test gets its own fixture object, and so its own engine. A derived fixture must call this
// SetUp first, because it builds its nodes on the canvas made here.
struct SceneTest : ::testing::Test {
    engine::Harness h;
    Object* canvas = nullptr;
    void SetUp() override { canvas = ui::MakeCanvas(h.engine, "Canvas"); }
};

struct DialogTest : SceneTest {
    std::vector<std::string> events;
    CheckDialog* dialog = nullptr;
    void SetUp() override {
        SceneTest::SetUp();
        dialog = ui::MakeCheckDialog(canvas)->GetComponent<CheckDialog>();
        // The tests expect this listener's "DialogClose" before the probe's "(open)" or
        // "(closed)", so the listener is created before the probe's handler is added below.
        h.engine.CreateObject("Listener")->AddComponent<DialogListener>().log = &events;
        // The panel's visibility at the moment of each event.
        CheckDialog::DialogClose.Add(*dialog, [this] { events.push_back(dialog->IsOpen() ? "(open)" : "(closed)"); });
        h.RunFrames(1);
    }
    // The two events are static members of CheckDialog and outlive the fixture, while the probe's
    // handler captures the fixture. Without the clearing, the next test's dialog would call into a
    // destroyed object.
    void TearDown() override {
        CheckDialog::Select.Clear();
        CheckDialog::DialogClose.Clear();
    }
};

// The second argument of Show comes back as the first argument of Select, and a yes is the value
// 1, hence "Select(6,1)". The panel hides only after the close handlers have run, so IsOpen is
// still true inside them.
TEST_F(DialogTest, YesDeliversSelectThenCloseWhileThePanelIsStillShownThenHides) {
    dialog->Show("動画を視聴して\nヒントを見ますか？", 6);
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/CheckDialog/Base/Card/Yes"));
    EXPECT_EQ(events, (std::vector<std::string>{"Select(6,1)", "DialogClose", "(open)"}));
    EXPECT_FALSE(dialog->IsOpen());
}

// A no sends no Select at all, so DialogClose is the only sign a listener gets of a refusal.
TEST_F(DialogTest, NoDeliversOnlyClose) {
    dialog->Show("ステージ選択画面へ\n戻りますか？", 3);
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/CheckDialog/Base/Card/No"));
    EXPECT_EQ(events, (std::vector<std::string>{"DialogClose", "(open)"}));
}

// CloseMsg raises its event even when no question is open, so a handler cannot take DialogClose as
// proof that one was. A second Show overwrites the pending id: 5 gives way to 7, the answer goes
// out as "Select(7,1)", and msg_id keeps 7 afterwards.
TEST_F(DialogTest, ClosingAClosedDialogStillRaisesCloseAndAReplacedQuestionIsNeverAnswered) {
    dialog->CloseMsg();
    EXPECT_EQ(events, (std::vector<std::string>{"DialogClose", "(closed)"}));
    events.clear();
    dialog->Show("A", 5);
    dialog->Show("B", 7);
    dialog->SelectBtn(1);
    EXPECT_EQ(events.front(), "Select(7,1)");
    EXPECT_EQ(dialog->msg_id, 7);
}

// Deactivation runs OnDisable, which removes both of the listener's handlers. The fixture's own
// probe is untouched, so its "(open)" is the single entry left.
TEST_F(DialogTest, AListenerThatIsInactiveHearsNothing) {
    h.Find("Listener")->SetActive(false);
    dialog->Show("?", 4);
    dialog->SelectBtn(1);
    EXPECT_EQ(events, (std::vector<std::string>{"(open)"}));
}

// The button lies under the cover at the centre of the canvas and serves as a probe: clicks rises
// only when a tap gets past the cover.
struct CoverTest : SceneTest {
    CoverView* cover = nullptr;
    int clicks = 0;
    void SetUp() override {
        SceneTest::SetUp();
        Object* button = ui::MakeButton(canvas, "Button", "推理", style::Crimson, style::LightText, [this] { ++clicks; });
        ui::Rect(button).Place({0.5f, 0.5f}, {0, 0}, {300, 100});
        cover = ui::MakeCover(canvas, "Cover", style::Ink)->GetComponent<CoverView>();
    }
    float Alpha() { return cover->GetObject().GetComponent<engine::CanvasGroup>()->alpha; }
    // Starts a fade and checks it frame by frame: one step per frame, the
    // first at once, `steps` in all, then exactly `final` and no change.
    void ExpectFade(void (CoverView::*start)(), int steps, bool in) {
        // The alpha change per frame: 0.02 for a slow fade of 50 steps, 0.04 for a quick one of
        // 25.
        const float b = 1.f / steps;
        (cover->*start)();
        // Seeded before any frame runs, so seq[0] is the step the call itself made and step k sits
        // at seq[k - 1]. For a 25-step fade-in, seq[0] is 0.04 and seq[23] is 0.96; seq[25] must
        // then be exactly 1.
        std::vector<float> seq{Alpha()};
        for (int f = 0; f < steps + 5; ++f) {
            h.RunFrames(1);
            seq.push_back(Alpha());
        }
        for (int k = 1; k <= steps - 1; ++k)
            ASSERT_NEAR(seq[k - 1], in ? k * b : 1 - k * b, 1e-4) << "step " << k;
        EXPECT_EQ(seq[steps], in ? 1.f : 0.f) << "exact after the wait that follows the last step";
        for (size_t k = steps; k < seq.size(); ++k) EXPECT_EQ(seq[k], seq[steps]);
    }
};

TEST_F(CoverTest, TheFadeOutRequestedWhileTheSceneIsBuiltIsSlowThenFadesAreQuick) {
    ExpectFade(&CoverView::Hide, 50, false);  // before the cover's start-up: type is still 0
    EXPECT_EQ(cover->type, 1);
    ExpectFade(&CoverView::Show, 25, true);
    ExpectFade(&CoverView::Hide, 25, false);
}

// Hide takes no argument, so its pace depends on what came before: 50 steps after Show2 here, 25
// after Show in the test above.
TEST_F(CoverTest, Show2ThenHideAreBothSlow) {
    h.RunFrames(1);
    ExpectFade(&CoverView::Show2, 50, true);
    ExpectFade(&CoverView::Hide, 50, false);
}

// Three frames into the fade-out the cover is still partly visible, yet the tap reaches the
// button, so visibility alone must not decide whether taps are caught.
TEST_F(CoverTest, TapsPassDuringAFadeOutAndAreCaughtFromTheMomentAFadeInIsAsked) {
    cover->Hide();
    h.RunFrames(3);
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 1) << "the fade-out lets taps through";
    h.RunSeconds(2);
    cover->Show();
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 1) << "caught during the fade-in";
    h.RunSeconds(2);
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 1) << "and while opaque";
}

TEST_F(CoverTest, ANewFadeStopsTheOneUnderWaySoTheLatestRequestWins) {
    enum Fade { Hide, Show, Show2 };
    auto start = [this](Fade f) { f == Hide ? cover->Hide() : f == Show ? cover->Show() : cover->Show2(); };
    struct Case {
        const char* name;
        Fade first, second;
        float alpha;   // once both could have ended
        bool catches;  // taps caught at the end
    };
    const Case cases[] = {
        // The scene's slow opening fade-out, then a quick tap's fade-in: the
        // fade-out must not end later and let a second tap through.
        {"hide then show", Hide, Show, 1.f, true},
        {"show2 then hide", Show2, Hide, 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.first);
        h.RunFrames(5);
        start(c.second);
        std::vector<float> seq;
        // 120 frames outlast the 50 steps of the slowest fade, so a first fade left running would
        // show itself within the sequence.
        for (int f = 0; f < 120; ++f) {
            h.RunFrames(1);
            seq.push_back(Alpha());
        }
        // The sign turns both directions into one check: alpha may not fall during a final fade-in
        // nor rise during a final fade-out. A leftover fade would pull it the other way; the small
        // slack is for float rounding.
        for (size_t k = 1; k < seq.size(); ++k)
            ASSERT_GE((seq[k] - seq[k - 1]) * (c.alpha == 1.f ? 1 : -1), -1e-5f) << "frame " << k << ": two fades at once";
        EXPECT_EQ(Alpha(), c.alpha);
        EXPECT_EQ(cover->GetObject().GetComponent<engine::Image>()->raycastTarget, c.catches);
        // The cases share one cover and one counter, so only the difference counts. The second
        // case also starts from the opaque cover the first one left.
        const int before = clicks;
        h.Tap("Canvas/Button");
        EXPECT_EQ(clicks - before, c.catches ? 0 : 1);
    }
}

TEST(GameManagerTest, InstanceLooksTheManagerUpAgainAfterItWasDestroyed) {
    engine::Harness h;
    test::LogCapture log;
    engine::Log::SetDebugEnabled(true);
    Object* first = h.engine.CreateObject("GameManager");
    first->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), first->GetComponent<GameManager>());
    h.engine.Destroy(first);
    h.RunFrames(1);
    // The failed lookup itself writes the debug message, so it has to come before the log is read,
    // and debug logging has to be on by then.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_FALSE(log.debug.empty());
    EXPECT_EQ(log.debug.back(), "GameManager is nothing");
    Object* second = h.engine.CreateObject("GameManager");
    second->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), second->GetComponent<GameManager>());
}

// The rule compares height / width with 1.77, and equality still counts as vertical: 1500 / 1000 =
// 1.5 gives true, 177 / 100 gives true, 1280 / 720 = 1.777… gives false.
TEST(UtilTest, ScreenShapeRuleAtTheEdges) {
    struct Case {
        float w, h;
        bool vertically;
    } cases[] = {
        {9, 16, false},     // a 9:16 phone: 1.777… > 1.77
        {3, 4, true},       // a tablet
        {100, 177, true},   // exactly 1.77 in single precision
        {1080, 2160, false},
        {1000, 1500, true},
        {720, 1280, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::isVertically(c.w, c.h), c.vertically) << c.w << "x" << c.h;
}

TEST(UtilTest, MissingAndEmptySpritePathsGiveNothing) {
    engine::Harness h;
    EXPECT_FALSE(Util::getItemSprite(""));
    EXPECT_FALSE(Util::getItemSprite("Quest/Item/does_not_exist"));
}

// Progress is stored under these strings, so a change of format would cut players off from what
// they have saved. Numbers are padded to two digits, and the item index goes in as passed, with no
// shift to counting from 1.
TEST(ProgressTest, KeysHaveTheirExactFormat) {
    EXPECT_EQ(Const::ClearKey(7), "STAGE_CLEAR_KEY_07");
    EXPECT_EQ(Const::ClearKey(40), "STAGE_CLEAR_KEY_40");
    EXPECT_EQ(Const::ItemKey(7, 2), "STAGE_GET_ITEM_07_ITEM_02");
    EXPECT_EQ(Const::ItemKey(12, 3), "STAGE_GET_ITEM_12_ITEM_03");
    EXPECT_EQ(Const::YougiWatchKey(5), "STAGE_YOUGI_WATCH05");
}

// The in-memory store keeps the test apart from saved progress. An absent key and a stored 0 look
// the same to callers. The value is read back through the literal key, which checks ClearKey as
// well.
TEST(ProgressTest, AbsentKeysReadZeroAndWritesReadBack) {
    engine::Harness h;
    h.engine.SetStore(std::make_unique<engine::MemoryStore>());
    EXPECT_EQ(Progress::Get(Const::TUTORIAL_PLAY), 0);
    Progress::Set(Const::ClearKey(3), 7);
    EXPECT_EQ(Progress::Get("STAGE_CLEAR_KEY_03"), 7);
}

TEST(DelayTest, TheSharedDelayOutlivesItsSceneTheOwnedOneDoesNot) {
    engine::Harness h;
    h.engine.RegisterScene("A", [](engine::Engine& e) { e.CreateObject("owner"); });
    h.engine.RegisterScene("B", [](engine::Engine&) {});
    h.engine.LoadSceneNow("A");
    int shared = 0, owned = 0;
    // Both delays fall due at 0.5 s, but the switch to scene B is requested first. The call
    // without an owner survives it; the one bound to an object of scene A is dropped with that
    // object.
    CoroutineUtils::CallWaitForSeconds(0.5f, [&] { ++shared; });
    CoroutineUtils::CallWaitForSeconds(h.Find("owner"), 0.5f, [&] { ++owned; });
    h.engine.LoadScene("B");
    h.RunSeconds(1);
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(owned, 0);
}

}  // namespace
