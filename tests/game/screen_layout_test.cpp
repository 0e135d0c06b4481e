// Every control and every text a player can see lies wholly on the screen
// and clear of the ads on the bottom edge (the banner, or the 300 × 250
// rectangle where a screen shows it), at window shapes from 9:21 to 21:9.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "verdict_fixture.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;
using test::kClear;
using test::kCulprit;
using test::kGameOver;
using test::kParts;

struct ScreenLayout : test::VerdictFixture, ::testing::WithParamInterface<Vec2> {
    // The size is set after the base fixture has made the platform and before a test boots or
    // enters a case, so the first layout already has the tested shape.
    void SetUp() override {
        test::VerdictFixture::SetUp();
        h.platform.SetScreenSize(GetParam());
    }

    // An object counts as under itself, which the front check in ExpectClear needs when the hit is
    // the element itself.
    static bool Under(const Object* o, const Object* ancestor) {
        for (; o; o = o->Parent())
            if (o == ancestor) return true;
        return false;
    }
    // Climbs to the root and compares its name, so the answer holds at any depth below the ad
    // canvas.
    static bool OnAdCanvas(const Object* o) {
        while (o && o->Parent()) o = o->Parent();
        return o && o->Name() == "TestAdCanvas";
    }
    /// The part of an element left visible by the masks above it.
    static Rect Visible(const Object& o) {
        // Each masked ancestor cuts the rectangle further, so nested masks add up. A row 100 high
        // with only 30 inside its scroll view comes back 30 high, and one scrolled out entirely
        // comes back with no area.
        Rect r = o.GetComponent<engine::RectTransform>()->ScreenRect();
        for (const Object* p = o.Parent(); p; p = p->Parent())
            if (p->GetComponent<engine::RectMask>())
                if (auto* rt = p->GetComponent<engine::RectTransform>()) r = r.Intersect(rt->ScreenRect());
        return r;
    }
    // Edges may meet or cross by up to half a unit without counting. With a ending at 50.4 and b
    // starting at 50, 50.4 > 50.5 is false, so there is no overlap.
    static bool Overlap(const Rect& a, const Rect& b) {
        const float eps = 0.5f;
        return a.x + a.w > b.x + eps && b.x + b.w > a.x + eps && a.y + a.h > b.y + eps && b.y + b.h > a.y + eps;
    }

    /// Checks every shown button and text that is in front (not under a veil
    /// or a panel drawn over it): on screen, and not under an ad.
    void ExpectClear(const std::string& screen) {
        h.RunFrames(2);
        const Vec2 size = GetParam();
        const Rect whole{0, 0, size.x, size.y};
        // Collected while the ad canvas is still active, because an ad is listed only if it is
        // active in the hierarchy.
        std::vector<Rect> ads;
        for (const char* path : {"TestAdCanvas/Banner", "TestAdCanvas/Rectangle"})
            if (Object* ad = h.Find(path); ad && ad->ActiveInHierarchy())
                ads.push_back(ad->GetComponent<engine::RectTransform>()->ScreenRect());
        // What is in front is judged without the ads; touching them is the check.
        Object* adCanvas = h.Find("TestAdCanvas");
        // Switched back on at the end. The checks in between are all EXPECTs, which do not return
        // early, so the canvas is restored even after a failure.
        if (adCanvas) adCanvas->SetActive(false);
        h.engine.UI().Layout();
        // An object with several draw commands keeps the index of its last one, as later commands
        // overwrite earlier ones.
        std::map<uint32_t, size_t> drawn;  // object slot -> draw order
        const engine::DrawList list = h.engine.UI().BuildDrawList();
        for (size_t i = 0; i < list.commands.size(); ++i) drawn[list.commands[i].source.index] = i;
        // An object that draws nothing gets -1 and so ranks behind whatever is drawn.
        auto order = [&](const Object* x) -> long {
            auto it = drawn.find(x->Id().index);
            return it == drawn.end() ? -1 : static_cast<long>(it->second);
        };
        int checked = 0;
        std::vector<Object*> todo = h.engine.Roots();
        while (!todo.empty()) {
            Object* o = todo.back();
            todo.pop_back();
            // Children are pushed only after this test, so an inactive object takes its whole
            // subtree out of the walk.
            if (!o->ActiveInHierarchy() || OnAdCanvas(o)) continue;
            for (engine::ObjectId c : o->Children())
                if (Object* child = h.engine.Resolve(c)) todo.push_back(child);
            auto* text = o->GetComponent<engine::Text>();
            // An empty text shows nothing and is passed over, but a button is checked even when it
            // has no text of its own.
            const bool isText = text && !text->text.empty();
            if (!isText && !o->GetComponent<engine::Button>()) continue;
            if (h.engine.UI().EffectiveAlpha(o) <= 0.01f) continue;
            const Rect r = Visible(*o);
            if (r.w <= 0.5f || r.h <= 0.5f) continue;  // scrolled out of its view
            // Behind a veil or a panel on top: not what the player sees now.
            Object* hit = h.engine.UI().HitTest({r.x + r.w / 2, r.y + r.h / 2});
            // Judged at the centre of the visible part. A label whose hit is its own button is
            // kept, since one lies under the other. A title button drawn at 12 and hit through a
            // card drawn at 90 is skipped. With no hit at all the element is still checked.
            if (hit && !Under(hit, o) && !Under(o, hit) && order(hit) > order(o)) continue;
            ++checked;
            // Cutting by the screen may cost at most half a unit. A rectangle 100 wide at x -0.4
            // keeps 99.6 and passes, while at x -1 it keeps 99 and fails.
            const Rect in = r.Intersect(whole);
            EXPECT_TRUE(in.w >= r.w - 0.5f && in.h >= r.h - 0.5f)
                << screen << ": " << o->Path() << " runs off the screen (" << r.x << ", " << r.y << ", " << r.w
                << " x " << r.h << ")";
            for (const Rect& ad : ads)
                EXPECT_FALSE(Overlap(r, ad)) << screen << ": " << o->Path() << " touches an ad";
        }
        // Without this, a screen where everything was skipped would pass having checked nothing.
        EXPECT_GT(checked, 0) << screen << ": nothing in front was found";
        if (adCanvas) adCanvas->SetActive(true);
        h.engine.UI().Layout();
    }
};

TEST_P(ScreenLayout, MenusKeepClearOfTheBanner) {
    for (int s = 1; s <= 6; ++s) Set(Const::ClearKey(s), s);
    ASSERT_TRUE(Boot());
    ExpectClear("title");
    h.platform.SetUrlsOpen(false);
    Tap("TitleCanvas/Link9");
    ExpectClear("a notice");
    h.RunSeconds(3.1);
    // The first press of back brings up the quit question and the second takes it away, so that
    // the settings button can be tapped again.
    h.platform.PressBack();
    ExpectClear("the quit question");
    h.platform.PressBack();
    h.RunFrames(1);
    Tap("TitleCanvas/Setting");
    ExpectClear("settings");
    Tap("TitleCanvas/SettingView/Card/Close");
    Tap("TitleCanvas/Contact");
    ExpectClear("contact form");
    Tap("TitleCanvas/ContactView/Card/Close");
    Tap("TitleCanvas/Start");
    ASSERT_TRUE(RunUntilScene("StageSelectScene"));
    ExpectClear("stage select");
    engine::ScrollView* list = h.Find("StageSelectCanvas/Scroll")->GetComponent<engine::ScrollView>();
    // The distance is far greater than the list, so the content comes to rest at its end whatever
    // the window's height.
    list->MoveContent({0, -1e6f});  // the end of the list
    ExpectClear("stage select, scrolled to the end");
}

TEST_P(ScreenLayout, TheInvestigationKeepsClearOfTheBanner) {
    Investigated(20);
    ASSERT_TRUE(Enter(20));
    ExpectClear("case 20 with all evidence found");
    Tap(nodes::kYougishaButton);
    ExpectClear("suspect list");
    Tap(nodes::Panel(CasePanel::Yougisha) + "/Card/Close");
    Tap(nodes::kMenuButton);
    ExpectClear("menu");
    Tap(nodes::kMenuClose);
    Tap(nodes::kSuiriButton);
    ExpectClear("question");
    Tap(test::kSuiri + "Hint");
    ExpectClear("hint panel");
}

TEST_P(ScreenLayout, TheVerdictScreensKeepClearOfBothAds) {
    Investigated(40);
    ASSERT_TRUE(Enter(40));
    PickCandidate(1);
    ExpectClear("four culprit cards");
    Decide(1);
    Tap(kCulprit + "Card/Next");
    ExpectClear("confirmation");
    // Answering no leaves the case undecided. The next part enters another case afresh.
    Tap(test::kDialog + "No");

    Investigated(12);
    ASSERT_TRUE(Enter(12));
    PickCandidate(1);
    ExpectClear("three culprit cards");
    Tap(SuspectButton(2));
    ExpectClear("suspect card");
    Tap(kCulprit + "Detail/Card/Close");
    Tap(kCulprit + "Card/Close");
    AnswerWrong();
    // 290 frames, a little under 5 s at 60 a second, so the screens that follow the answer are up
    // before the check.
    h.RunFrames(210 + 80);
    ExpectClear("wrong answer");
    Tap(kGameOver + "Hint");
    ExpectClear("hint panel after a wrong answer");
    Tap(test::kHint + "Close");

    Investigated(12);
    ASSERT_TRUE(Enter(12));
    AnswerRight();
    h.RunFrames(210 + 300);
    ExpectClear("explanation");
    Tap(kClear + "DoukiView/Next");
    ExpectClear("motive");
    Tap(kClear + "DoukiView/Next");
    ExpectClear("final page");
    Tap(kClear + "ClearPage/StageSelect");
    // Steps one frame at a time so the loading scene is caught as soon as it is active, before it
    // gives way to the next one. The limit of 600 frames keeps a scene change that never comes
    // from hanging the test.
    for (int i = 0; i < 600 && h.engine.ActiveSceneName() != "LoadingScene"; ++i) h.RunFrames(1);
    ExpectClear("loading after the final page");
    EXPECT_FALSE(RectangleShown()) << "the rectangle went with the case's scene";
}

// The shapes are 9:21, 9:16, 3:4, 16:9 and 21:9; 450 x 1050, for one, is 3:7, the same as 9:21.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout,
                         ::testing::Values(Vec2{450, 1050}, Vec2{450, 800}, Vec2{600, 800}, Vec2{800, 450},
                                           Vec2{1050, 450}),
                         test::WindowName);

}  // namespace
