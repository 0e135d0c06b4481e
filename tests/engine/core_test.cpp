// The object model, lifecycle, scenes, handles, delayed calls and routines.
#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "TestSupport.h"

using namespace engine;

namespace {

// Steps a headless engine frame by frame and checks what ran, in which order and in which frame.
// Recorder components write their lifecycle callbacks as "name.Callback" to the list this points
// to, which the fixture sets to its own vector for the length of a test. Stepper does the like for
// routines, noting the frame number at each resume. Destroy and LoadScene wait for a frame to run,
// so a test must run one before it checks their effect, whereas LoadSceneNow acts at once.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        // Every update is counted but just the first is noted, so the expected lists don't depend
        // on how many frames a test runs.
        if (updates++ == 0) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // With no list set the note is dropped, so a Recorder also works outside the span between
        // SetUp and TearDown.
        if (g_events) g_events->push_back(name_ + "." + what);
    }
    std::string name_;
};

struct EngineTest : ::testing::Test {
    Harness h;
    std::vector<std::string> events;
    void SetUp() override { g_events = &events; }
    // Members are destroyed in reverse order, `events` before `h`. A callback made while the
    // harness goes down would otherwise write to a vector that no longer exists.
    void TearDown() override { g_events = nullptr; }
};

TEST_F(EngineTest, SceneObjectsAllAwakeBeforeAnyStarts) {
    h.engine.RegisterScene("Two", [](Engine& e) {
        e.CreateObject("a")->AddComponent<Recorder>("a");
        e.CreateObject("b")->AddComponent<Recorder>("b");
    });
    h.engine.LoadSceneNow("Two");
    // Loading runs Awake on both objects before either is enabled, and leaves Start to the next
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    events.clear();
    h.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(EngineTest, DestroyHappensAtTheEndOfTheFrame) {
    Object* o = h.engine.CreateObject("x");
    o->AddComponent<Recorder>("x");
    h.RunFrames(1);
    events.clear();
    // Taken beforehand, because `o` must not be used once the frame has ended; the id can still be
    // asked about.
    ObjectId id = o->Id();
    h.engine.Destroy(o);
    EXPECT_NE(h.engine.Resolve(id), nullptr) << "still there until the frame ends";
    h.RunFrames(1);
    EXPECT_EQ(h.engine.Resolve(id), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
}

TEST_F(EngineTest, EveryStaleIdReadsAsEmptyEvenAfterItsSlotIsReused) {
    std::vector<ObjectId> stale;
    std::vector<Ref<Recorder>> staleRefs;
    // Later rounds create objects after earlier ones were destroyed, so slots can be used again
    // while their old ids are kept. That makes 30 stale ids and 15 stale refs.
    for (int round = 0; round < 3; ++round) {
        std::vector<Object*> made;
        for (int i = 0; i < 5; ++i) {
            Object* o = h.engine.CreateObject("o");
            Object* child = h.engine.CreateObject("child", o);
            staleRefs.emplace_back(&child->AddComponent<Recorder>("c"));
            made.push_back(o);
        }
        for (Object* o : made) {
            stale.push_back(o->Id());
            // The child is never destroyed by name; its id has to go stale because its parent
            // went.
            stale.push_back(o->Children().front());
            h.engine.Destroy(o);
        }
        // Without this frame the objects would still hold their slots when the next round begins.
        h.RunFrames(1);
    }
    EXPECT_EQ(h.engine.ObjectCount(), 0u);
    for (ObjectId id : stale) EXPECT_EQ(h.engine.Resolve(id), nullptr) << id.index << "/" << id.generation;
    for (auto& ref : staleRefs) EXPECT_FALSE(ref);
}

TEST_F(EngineTest, UnknownSceneLogsAndKeepsTheCurrentOne) {
    // Must exist before the frame that runs the failed load, or the error would not be captured.
    test::LogCapture log;
    h.engine.RegisterScene("Here", [](Engine& e) { e.CreateObject("marker"); });
    h.engine.LoadSceneNow("Here");
    h.engine.LoadScene("Nowhere");
    h.RunFrames(1);
    EXPECT_EQ(h.engine.ActiveSceneName(), "Here");
    EXPECT_NE(h.Find("marker"), nullptr);
    EXPECT_TRUE(log.HasError("Nowhere"));
}

TEST_F(EngineTest, KeptObjectsSurviveSceneLoadsOthersGo) {
    h.engine.RegisterScene("A", [](Engine& e) {
        e.DontDestroyOnLoad(e.CreateObject("kept"));
        e.CreateObject("local");
    });
    h.engine.RegisterScene("B", [](Engine&) {});
    h.engine.LoadSceneNow("A");
    h.engine.LoadScene("B");
    h.RunFrames(1);
    EXPECT_NE(h.Find("kept"), nullptr);
    EXPECT_EQ(h.Find("local"), nullptr);
}

TEST_F(EngineTest, HalfSecondDelayFiresOnFrameThirtyAndSurvivesASceneChange) {
    h.engine.RegisterScene("A", [](Engine&) {});
    h.engine.RegisterScene("B", [](Engine&) {});
    h.engine.LoadSceneNow("A");
    int firedAt = -1;
    uint64_t start = h.engine.FrameCount();
    h.engine.CallAfter(0.5f, [&] { firedAt = static_cast<int>(h.engine.FrameCount() - start); });
    // Asked for after the delay was set, so the scene changes while the call is still waiting.
    h.engine.LoadScene("B");
    // 0.5 s at 60 frames a second is 30 frames, so after 29 nothing may have fired.
    h.RunFrames(29);
    EXPECT_EQ(firedAt, -1);
    h.RunFrames(1);
    EXPECT_EQ(firedAt, 30);
}

TEST_F(EngineTest, OwnerBoundDelayIsCancelledWithItsOwner) {
    Object* owner = h.engine.CreateObject("owner");
    bool fired = false;
    h.engine.CallAfter(owner->Id(), 0.5f, [&] { fired = true; });
    h.engine.Destroy(owner);
    // Twice the delay, so a call that was not cancelled would have fired by now.
    h.RunSeconds(1);
    EXPECT_FALSE(fired);
}

TEST_F(EngineTest, DelayedCallThroughAHandleToAnUnloadedSceneDoesNothing) {
    // Under ASan this also proves no freed memory is touched.
    h.engine.RegisterScene("A", [](Engine& e) { e.CreateObject("panel")->AddComponent<Recorder>("p"); });
    h.engine.RegisterScene("B", [](Engine&) {});
    h.engine.LoadSceneNow("A");
    Ref<Recorder> ref = h.Find("panel")->GetComponent<Recorder>();
    int touched = 0;
    // The handle is captured by value because the call runs long after this statement. It is
    // looked up when the call fires, and by then scene A and its panel are gone, so Get returns
    // null.
    h.engine.CallAfter(0.5f, [ref, &touched] {
        if (Recorder* r = ref.Get()) touched += ++r->updates;
    });
    h.engine.LoadScene("B");
    h.RunSeconds(1);
    EXPECT_EQ(touched, 0);
}

class Stepper : public Component {
public:
    std::vector<uint64_t> frames;
    Routine Run() {
        frames.push_back(GetEngine().FrameCount());
        co_await WaitSeconds{0.01f};
        frames.push_back(GetEngine().FrameCount());
        co_await NextFrame{};
        frames.push_back(GetEngine().FrameCount());
        co_await WaitSeconds{1.0f};
        frames.push_back(GetEngine().FrameCount());
    }
};

TEST_F(EngineTest, RoutinesWaitOnTheFrameClock) {
    Object* o = h.engine.CreateObject("r");
    auto& s = o->AddComponent<Stepper>();
    uint64_t f0 = h.engine.FrameCount();
    s.StartRoutine(s.Run());
    h.RunSeconds(2);
    ASSERT_EQ(s.frames.size(), 4u);
    EXPECT_EQ(s.frames[0], f0);       // runs at once up to its first wait
    EXPECT_EQ(s.frames[1], f0 + 1);   // 0.01 s: the next frame, never the same one
    EXPECT_EQ(s.frames[2], f0 + 2);
    // The last wait began in frame f0 + 2, and 2 + 60 = 62.
    EXPECT_EQ(s.frames[3], f0 + 62);  // 1 s = 60 frames
}

TEST_F(EngineTest, DeactivatingTheOwnerStopsItsRoutines) {
    Object* o = h.engine.CreateObject("r");
    auto& s = o->AddComponent<Stepper>();
    s.StartRoutine(s.Run());
    h.RunFrames(1);
    o->SetActive(false);
    h.RunSeconds(2);
    // One entry from the start and one after the 0.01 s wait. The third was due in the very next
    // frame, so even a routine stopped one frame late would show.
    EXPECT_EQ(s.frames.size(), 2u);
}

TEST_F(EngineTest, TweenReachesItsTargetExactlyAndCallsBack) {
    Object* o = h.engine.CreateObject("f");
    o->localPosition.x = 120;
    bool done = false;
    h.engine.GetTweens().MoveLocalX(o->Id(), 130, 0.2f, [&] { done = true; });
    // 0.2 s is 12 frames, so this is halfway. The checks ask only for a value strictly between the
    // ends, which leaves the easing curve open.
    h.RunFrames(6);
    EXPECT_GT(o->localPosition.x, 120.f);
    EXPECT_LT(o->localPosition.x, 130.f);
    h.RunFrames(6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(o->localPosition.x, 130.f);
}

// A subscriber's handlers on several events go together, and only its own:
// another handler on the same event stays, and the set can be filled again.
TEST_F(EngineTest, SubscriptionsRemoveTheirOwnHandlersOnClearAndOnDestruction) {
    Event<int> picked;
    Event<> closed;
    Component& owner = h.engine.CreateObject("owner")->AddComponent<Recorder>("owner");
    std::vector<std::string> heard;
    // This handler has the same owner as those in the set, so a Clear that removed by owner would
    // take it away too.
    picked.Add(owner, [&](int v) { heard.push_back("other " + std::to_string(v)); });
    {
        Subscriptions subs;
        subs.Add(picked, owner, [&](int v) { heard.push_back("picked " + std::to_string(v)); });
        subs.Add(closed, owner, [&] { heard.push_back("closed"); });
        picked.Raise(1);
        closed.Raise();
        subs.Clear();
        EXPECT_TRUE(subs.Empty());
        // Only the handler outside the set may hear this, which gives "other 2" and no "picked 2".
        picked.Raise(2);
        closed.Raise();
        subs.Add(closed, owner, [&] { heard.push_back("closed again"); });
        closed.Raise();
    }  // the set goes out of scope with a handler still added
    // The set is gone by now, so this raise must add nothing after the single "closed again".
    closed.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"other 1", "picked 1", "closed", "other 2", "closed again"}));
    EXPECT_EQ(picked.Count(), 1u);
    EXPECT_EQ(closed.Count(), 0u);
}

}  // namespace
