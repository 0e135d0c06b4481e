// Layout, hit testing in draw order, taps, drags and the software screenshot.
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>

#include "engine/backends/headless/Harness.h"
#include "engine/core/Object.h"
#include "engine/text/LineBreak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// Sizes under this canvas are in units of a 720 x 1280 layout, not in pixels. A 720 x 1280 window
// shows one unit as one pixel, a 360 x 640 window as half a pixel, so tests that mix the two must
// convert.
Object* Canvas720(Engine& e, const char* name = "Canvas") {
    Object* c = e.CreateObject(name);
    c->AddComponent<RectTransform>();
    c->AddComponent<Canvas>();
    auto& scaler = c->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {720, 1280};
    return c;
}

// `at` is a fraction of the parent, with y growing downwards: {0.5, 0.5} and a zero `pos` centre
// the box, while {0.5, 1} with a negative y lifts it from the bottom edge. The Image also catches
// taps unless its raycastTarget is cleared, even when its colour is clear.
Object* Box(Engine& e, Object* parent, const char* name, Vec2 at, Vec2 pos, Vec2 size, Color color = Color::White()) {
    Object* o = e.CreateObject(name, parent);
    o->AddComponent<RectTransform>().Place(at, pos, size);
    o->AddComponent<Image>().color = color;
    return o;
}

// A vertical list: a 400 x 400 scroll view whose content is a one-column
// grid of 400 x 300 rows, `rows` of them (each row is passed to `fill`).
ScrollView& VerticalList(Engine& e, Object* canvas, int rows, const std::function<void(Object*)>& fill = {}) {
    Object* view = Box(e, canvas, "Scroll", {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& sv = view->AddComponent<ScrollView>();
    view->AddComponent<RectMask>();
    Object* content = e.CreateObject("Content", view);
    auto& crt = content->AddComponent<RectTransform>();
    // Anchors and pivot share the top left corner, so the content hangs from the top of the view
    // and its local y turns negative as the list scrolls up.
    crt.anchorMin = crt.anchorMax = crt.pivot = {0, 0};
    auto& grid = content->AddComponent<GridLayout>();
    grid.cellSize = {400, 300};
    grid.columns = 1;
    grid.fitContent = true;
    for (int i = 0; i < rows; ++i) {
        // The 1 x 1 size is only a placeholder, since the grid's cellSize gives the rows their 400
        // x 300.
        Object* row = Box(e, content, "Row", {0, 0}, {}, {1, 1});
        // The default `fill` is an empty std::function, and calling that would throw.
        if (fill) fill(row);
    }
    sv.viewport = view->GetComponent<RectTransform>();
    // This keeps the address of a component taken before the grid and the rows were added, so it
    // relies on components staying where they are as others are added.
    sv.content = &crt;
    sv.horizontal = false;
    return sv;
}


struct UITest : ::testing::Test {
    Harness h{{360, 640}};  // half the reference size: scale factor 0.5
    int clicks = 0;
    Object* canvas = nullptr;
    Object* button = nullptr;

    void SetUp() override {
        canvas = Canvas720(h.engine);
        button = Box(h.engine, canvas, "Button", {0.5f, 0.5f}, {0, 0}, {200, 100});
        button->AddComponent<Button>().OnClick([this] { ++clicks; });
        // One frame lays the canvas out, so each test starts with valid screen rectangles.
        h.RunFrames(1);
    }
};

TEST_F(UITest, CanvasScalesFromTheReferenceResolution) {
    auto* rt = button->GetComponent<RectTransform>();
    Rect r = rt->ScreenRect();
    // The 200 x 100 button is 100 x 50 pixels at scale 0.5. Centred in 360 x 640, it starts at 180
    // - 50 = 130 and 320 - 25 = 295.
    EXPECT_FLOAT_EQ(r.w, 100);
    EXPECT_FLOAT_EQ(r.x, 130);
    EXPECT_FLOAT_EQ(r.y, 295);
}

TEST_F(UITest, TapOnAButtonClicksIt) {
    EXPECT_TRUE(h.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, TheTopmostTapCatcherTakesTheTouch) {
    // A cover drawn later over the button catches the tap; once it stops
    // catching taps (or its group lets them through) the button gets it.
    Object* cover = Box(h.engine, canvas, "Cover", {0.5f, 0.5f}, {0, 0}, {720, 1280}, Color::Clear());
    h.RunFrames(1);
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 0);
    cover->GetComponent<Image>()->raycastTarget = false;
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    // The image catches taps again first, so that only the group can be what lets the next tap
    // through.
    cover->GetComponent<Image>()->raycastTarget = true;
    cover->AddComponent<CanvasGroup>().blocksRaycasts = false;
    h.RunFrames(1);
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 2);
}

TEST_F(UITest, HiddenButtonsDoNotClickAndTapsOutsideDoNothing) {
    button->SetActive(false);
    h.RunFrames(1);
    EXPECT_FALSE(h.Tap("Canvas/Button"));
    button->SetActive(true);
    h.RunFrames(1);
    // The button covers x 130 to 230 and y 295 to 345, so this corner point misses it.
    h.TapAt({5, 5});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UITest, ADragInsideAScrollViewMovesItInsteadOfClickingAndComesToRest) {
    int itemClicks = 0;
    // Five rows of 300 units in a 400 unit view leave about 1100 units to scroll, far more than
    // this drag needs.
    ScrollView& sv = VerticalList(h.engine, canvas, 5, [&](Object* row) {
        row->AddComponent<Button>().OnClick([&] { ++itemClicks; });
    });
    Object* view = &sv.GetObject();
    Object* content = &sv.content->GetObject();
    h.RunFrames(1);
    Vec2 c = h.CenterOf(*view);
    h.platform.FingerDown(0, c);
    h.RunFrames(1);
    for (int i = 1; i <= 5; ++i) {
        // Five steps of 12 pixels make 60 pixels, or 120 canvas units. The finger stays inside the
        // view and over the row it pressed, so only the drag itself can keep the release from
        // counting as a click.
        h.platform.FingerMove(0, {c.x, c.y - 12.f * i});
        h.RunFrames(1);
    }
    h.platform.FingerUp(0, {c.x, c.y - 60});
    h.RunFrames(1);
    EXPECT_EQ(itemClicks, 0);
    EXPECT_LT(content->localPosition.y, 0.f);
    EXPECT_GT(sv.Velocity().SqrLength(), 0.f);
    h.RunSeconds(5);
    // The comparison is exact, so a speed that merely decays towards zero would not pass; the
    // scroll view has to set it to zero.
    EXPECT_EQ(sv.Velocity().SqrLength(), 0.f) << "at rest means exactly zero";
    // Read before ScrollToTop, which moves the content away from where the glide left it.
    float rested = content->localPosition.y;
    sv.ScrollToTop();
    h.RunFrames(1);
    EXPECT_LT(rested, 0.f);
    EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->ScreenRect().y,
                    view->GetComponent<RectTransform>()->ScreenRect().y);
}

TEST(UIScreenshot, JapaneseParagraphsImageAndButtonRender) {
    Harness h{{720, 1280}};
    Object* canvas = Canvas720(h.engine);
    Box(h.engine, canvas, "Back", {0.5f, 0.5f}, {0, 0}, {720, 1280}, Color::Hex(0x1b2230));
    Object* card = Box(h.engine, canvas, "Card", {0.5f, 0}, {0, 60}, {640, 760}, Color::Hex(0xf3ead8));
    card->GetComponent<Image>()->cornerRadius = 24;
    Object* title = h.engine.CreateObject("Title", card);
    title->AddComponent<RectTransform>().Stretch({0, 0}, {1, 0}, {32, 28}, {-32, 90});
    auto& tt = title->AddComponent<Text>();
    tt.text = "事件ファイル 07「雪の宿の密室」";
    tt.fontSize = 36;
    tt.bold = true;
    Object* body = h.engine.CreateObject("Body", card);
    body->AddComponent<RectTransform>().Stretch({0, 0}, {1, 1}, {32, 110}, {-32, -24});
    auto& bt = body->AddComponent<Text>();
    bt.fontSize = 28;
    bt.text =
        "吹雪の夜、山の宿で主人が倒れているのが見つかった。部屋の鍵は内側から掛かっていた。"
        "「わたしは一晩中、ロビーで本を読んでいました。」と女将は言う。\n"
        "だが、暖炉の灰はまだ温かく、窓の外の雪には足跡が一つも残っていなかった。"
        "ッ、ャ、ュ、ョのような小さな仮名や、。、」で行が始まらないことを確かめる。";
    Object* button = Box(h.engine, canvas, "Button", {0.5f, 1}, {0, -200}, {420, 110}, Color::Hex(0x8c2f2f));
    // A radius of half the 110 unit height makes the button's ends fully round.
    button->GetComponent<Image>()->cornerRadius = 55;
    button->AddComponent<Button>();
    Object* label = h.engine.CreateObject("Label", button);
    label->AddComponent<RectTransform>().Fill();
    auto& lt = label->AddComponent<Text>();
    lt.text = "推理する";
    lt.color = Color::White();
    lt.fontSize = 40;
    lt.hAlign = HAlign::Center;
    lt.vAlign = VAlign::Middle;
    // No picture is set, so this draws as a plain white square.
    Object* pic = Box(h.engine, canvas, "Picture", {0.5f, 1}, {0, -360}, {160, 160});
    (void)pic;
    h.RunFrames(1);
    std::filesystem::create_directories("screenshots");
    // The path is relative to the working directory. A failed write ends the test here, because
    // file_size would throw on a missing file.
    ASSERT_TRUE(h.platform.Screenshot("screenshots/engine_text_layout.png"));
    EXPECT_GT(std::filesystem::file_size("screenshots/engine_text_layout.png"), 10'000u);
}

}  // namespace

namespace {

// The colours drawn for an element in the last frame's draw list.
Color DrawnColor(Harness& h, const Object* o) {
    // The list is built anew from the current state. The first command that carries the element's
    // id decides the colour, and an element that draws nothing gives the same answer as one drawn
    // in Color::Clear().
    h.engine.UI().Layout();
    for (const DrawCommand& c : h.engine.UI().BuildDrawList().commands)
        if (c.source == o->Id()) return c.color;
    return Color::Clear();
}

TEST_F(UITest, AHeldButtonAndWhatIsInsideItDrawPressedAndAMouseOverItDrawsHovered) {
    auto& b = *button->GetComponent<Button>();
    // The tint multiplies: 0.2, 0.4, 0.6 become 0.1, 0.2, 0.3, and the white label becomes 0.5
    // grey.
    b.pressedTint = {0.5f, 0.5f, 0.5f, 1};
    // Lightening goes this share of the way to white: 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6. A white
    // label stays white either way, so the label tells only about the pressed look.
    b.hoverLighten = 0.5f;
    button->GetComponent<Image>()->color = {0.2f, 0.4f, 0.6f, 1};
    Object* label = h.engine.CreateObject("Label", button);
    label->AddComponent<RectTransform>().Fill();
    auto& t = label->AddComponent<Text>();
    t.text = "OK";
    t.color = Color::White();
    h.RunFrames(1);
    const Vec2 at = h.CenterOf(*button), away{5, 5};

    struct Case {
        const char* what;
        std::function<void()> act;
        Color face, text;
    } cases[] = {
        {"finger held on it", [&] { h.platform.FingerDown(0, at); }, {0.1f, 0.2f, 0.3f, 1}, {0.5f, 0.5f, 0.5f, 1}},
        {"finger lifted", [&] { h.platform.FingerUp(0, at); }, {0.2f, 0.4f, 0.6f, 1}, Color::White()},
        {"mouse resting on it", [&] { h.platform.PointerAt(at); }, {0.6f, 0.7f, 0.8f, 1}, Color::White()},
        {"mouse held on it: pressed, not hovered", [&] { h.platform.FingerDown(0, at); }, {0.1f, 0.2f, 0.3f, 1},
         {0.5f, 0.5f, 0.5f, 1}},
        {"released, still over it", [&] { h.platform.FingerUp(0, at); }, {0.6f, 0.7f, 0.8f, 1}, Color::White()},
        {"mouse moved off", [&] { h.platform.PointerAt(away); }, {0.2f, 0.4f, 0.6f, 1}, Color::White()},
        {"mouse back, then out of the window", [&] {
             // Both calls come before the next frame. If leaving the window were ignored, the
             // pointer would still rest on the button and the hovered colour would show.
             h.platform.PointerAt(at);
             h.platform.PointerLeft();
         }, {0.2f, 0.4f, 0.6f, 1}, Color::White()},
    };
    // The cases build on each other, since finger and mouse stay where the previous case left
    // them; keep their order.
    for (const Case& c : cases) {
        c.act();
        h.RunFrames(1);
        Color face = DrawnColor(h, button), text = DrawnColor(h, label);
        EXPECT_NEAR(face.r, c.face.r, 1e-4) << c.what;
        EXPECT_NEAR(face.g, c.face.g, 1e-4) << c.what;
        EXPECT_NEAR(face.b, c.face.b, 1e-4) << c.what;
        EXPECT_NEAR(text.r, c.text.r, 1e-4) << c.what;
    }
    // Two of the cases press and two release on the button, which makes two clicks.
    EXPECT_EQ(clicks, 2) << "the looks change nothing about taps";
}

TEST_F(UITest, ADisabledButtonShowsNoPressedLook) {
    // pressedTint keeps its default here, so the check means something only while that default
    // differs from white.
    button->GetComponent<Button>()->interactable = false;
    button->GetComponent<Image>()->color = Color::White();
    h.platform.FingerDown(0, h.CenterOf(*button));
    h.RunFrames(1);
    EXPECT_EQ(DrawnColor(h, button), Color::White());
}

}  // namespace

namespace {

// A tall list (20 rows of 300 units) in a 400-unit view, and how far it
// glides after a drag: `moves` per frame (a mouse reports several), for
// `frames` frames of `perFrame` pixels up, then `rest` frames held still.
struct Flick {
    const char* what;
    int frames, moves;
    // In screen pixels, shared among the frame's moves, so changing `moves` alone leaves the
    // finger's speed as it was.
    float perFrame;
    int rest;
};

float GlideAfter(const Flick& f) {
    // Each call has its own harness, so no speed or position carries over from another flick.
    Harness h{{360, 640}};
    Object* canvas = Canvas720(h.engine);
    ScrollView& sv = VerticalList(h.engine, canvas, 20);
    Object* view = &sv.GetObject();
    Object* content = &sv.content->GetObject();
    h.RunFrames(1);
    Vec2 p = h.CenterOf(*view);
    h.platform.FingerDown(0, p);
    h.RunFrames(1);
    for (int i = 0; i < f.frames; ++i) {
        for (int m = 0; m < f.moves; ++m) {
            // With 10 pixels and eight moves, each event carries 1.25 pixels.
            p.y -= f.perFrame / f.moves;
            h.platform.FingerMove(0, p);
        }
        h.RunFrames(1);
    }
    h.RunFrames(f.rest);
    // Taken before the lift, so the distance dragged by the finger is not counted as glide.
    const float lifted = content->localPosition.y;
    h.platform.FingerUp(0, p);
    // After 4 seconds about 0.135^4, or 0.03 percent, of the speed is left, so nearly the whole
    // glide is measured.
    h.RunSeconds(4);
    // The content's y falls as it scrolls, so the difference is positive. Twenty rows leave about
    // 5600 units of travel, and a drag of 160 plus a glide of 600 stays well short of the end.
    return lifted - content->localPosition.y;  // canvas units travelled after the lift
}

TEST(ScrollFling, TheGlideFollowsTheLastMovesNotHowManyEventsCarriedThem) {
    // 10 px a frame on a half-scale screen: 20 canvas units a frame, 1200 u/s.
    // A glide decelerating to 0.135 per second runs v / ln(1 / 0.135) ≈ 600 units.
    const Flick steady{"steady flick", 8, 1, 10, 0};
    const float glide = GlideAfter(steady);
    EXPECT_NEAR(glide, 600, 120) << steady.what;
    const Flick mouse{"the same flick, eight mouse events a frame", 8, 8, 10, 0};
    // Compared with the measured glide, not with 600, which allows a tighter margin. Taking one
    // event's 1.25 pixels for a whole frame's movement would give an eighth of the speed, a glide
    // of about 75.
    EXPECT_NEAR(GlideAfter(mouse), glide, 30) << mouse.what;
    const Flick held{"the finger stops before it lifts", 8, 1, 10, 10};
    // Ten still frames before the lift must make the view forget the earlier speed, though the
    // finger never left the screen.
    EXPECT_LT(GlideAfter(held), 5) << held.what;
}

}  // namespace
