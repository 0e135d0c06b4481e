// The text input as a Japanese player uses it through an IME: text at the
// caret, the edit keys, the composition underlined with its clause marked,
// the caret's blink, where the IME's candidate window is told to go, and
// taps in the text. Widths come from the real font, as on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

constexpr float kFont = 32;  // canvas units; the screen is the reference size, so also pixels

// A test usually sends input through h.platform, runs frames so that the engine takes it in, then
// compares the field, the draw list and the rectangle given to the IME with positions worked out
// from kTextLeft, kTextTop and Width. The harness screen and the canvas reference size are both
// 720 x 1280, so these positions need no scaling.
struct InputFieldTest : ::testing::Test {
    Harness h{{720, 1280}};
    InputField* field = nullptr;
    Text* text = nullptr;
    int taps = 0;

    void SetUp() override {
        Object* canvas = h.engine.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>().referenceResolution = {720, 1280};
        // A frame at (30, 100) of 660 x 400; its text inset by 20, 19 characters wide.
        Object* frame = h.engine.CreateObject("Input", canvas);
        frame->AddComponent<RectTransform>().Place({0, 0}, {30, 100}, {660, 400});
        frame->AddComponent<Image>();
        field = &frame->AddComponent<InputField>();
        Object* t = h.engine.CreateObject("Text", frame);
        // Insetting by 20 on each side leaves a text area of 620 x 360. At 32 units a character
        // that is 620 / 32 = 19 whole characters to a line, and the 360 is what the scrolling test
        // counts on.
        t->AddComponent<RectTransform>().Fill(20);
        text = &t->AddComponent<Text>();
        text->fontSize = kFont;
        field->textComponent = text;
        // A second target well below the field, which ends at y = 500. Tapping it takes the focus
        // away from the input, and taps shows that the button got its click as well.
        Object* other = h.engine.CreateObject("Other", canvas);
        other->AddComponent<RectTransform>().Place({0, 0}, {30, 1000}, {300, 100});
        other->AddComponent<Image>();
        other->AddComponent<Button>().OnClick([this] { ++taps; });
        h.RunFrames(1);
    }
    // End moves within one line, so in a text of several lines the caret ends up at the end of the
    // line that was tapped. A failed ASSERT here returns from Focus alone; the calling test goes
    // on.
    void Focus() {
        ASSERT_TRUE(h.Tap("Canvas/Input"));
        h.platform.PressKey(static_cast<int>(EditKey::End));  // wherever the tap put it
        h.RunFrames(1);
    }
    // Measures at the size and weight the text component draws with, so expected positions follow
    // whichever font is in use.
    float Width(const std::string& s) { return h.platform.MeasureText(s, static_cast<int>(kFont), false); }
    /// Screen rectangles drawn by the input's children of one name.
    std::vector<Rect> Drawn(const char* name) {
        // Builds a fresh draw list and matches by object name alone, across the whole canvas.
        // Another object named "Caret" or "Underline" would be counted too.
        std::vector<Rect> out;
        for (const DrawCommand& c : h.engine.UI().BuildDrawList().commands) {
            Object* o = h.engine.Resolve(c.source);
            if (!o || o->Name() != name) continue;
            // Two opposite corners are enough to give the screen rectangle because nothing in this
            // canvas is rotated.
            Vec2 a = c.toScreen.Apply({c.rect.x, c.rect.y});
            Vec2 b = c.toScreen.Apply({c.rect.x + c.rect.w, c.rect.y + c.rect.h});
            out.push_back({a.x, a.y, b.x - a.x, b.y - a.y});
        }
        return out;
    }
    /// Thin lines (1 px) under a composition, or thick ones (3 px) under
    /// its clause; the clause's shading is taller than either.
    std::vector<Rect> Underlines(bool thick) {
        // The height tells the marks apart: 1 px counts as thin, 3 px as thick, and a shading as
        // tall as the glyphs falls in neither group. The gaps at 2 and 6 leave room for rounding.
        std::vector<Rect> out;
        for (Rect r : Drawn("Underline"))
            if (thick ? (r.h > 2 && r.h < 6) : r.h <= 2) out.push_back(r);
        return out;
    }
    void Key(EditKey k) { h.platform.PressKey(static_cast<int>(k)); }
};

// The frame's corner (30, 100) plus the inset of 20 on both axes. Change them together with SetUp.
constexpr float kTextLeft = 50, kTextTop = 120;  // the text's top-left corner on screen

// The steps of a case are sent back to back with a single frame after the last, so the result also
// depends on text and keys being handled in the order they were sent.
TEST_F(InputFieldTest, TextGoesInAtTheCaretAndTheEditKeysWorkThere) {
    struct Step {
        enum { Type, Press, Compose } kind;
        std::string text;
        // Read for Press steps alone; the default merely fills the member for Type and Compose.
        EditKey key = EditKey::Enter;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string text;
        // Counted in UTF-8 bytes, not characters. In the first case the caret stands after 犯真の,
        // three characters of 3 bytes, so 9; in the third, 9 + 1 for the newline + 3 + 9 + 3 gives
        // 25.
        size_t caretBytes;
    };
    const auto T = [](std::string s) { return Step{Step::Type, std::move(s)}; };
    const auto P = [](EditKey k) { return Step{Step::Press, "", k}; };
    const Case cases[] = {
        {"typed after moving left", {T("犯人は"), P(EditKey::Left), P(EditKey::Left), T("真の")}, "犯真の人は", 9},
        {"backspace and delete about the caret",
         {T("あいうえ"), P(EditKey::Left), P(EditKey::Left), P(EditKey::Backspace), P(EditKey::Delete)}, "あえ", 3},
        {"home and end keep to the line",
         {T("一行目\n二行目"), P(EditKey::Home), T("★"), P(EditKey::End), T("。")}, "一行目\n★二行目。", 25},
        {"right stops at the end, left at the start",
         {T("ab"), P(EditKey::Right), P(EditKey::Home), P(EditKey::Left), T("c")}, "cab", 1},
        {"enter breaks the line at the caret", {T("前後"), P(EditKey::Left), P(EditKey::Enter)}, "前\n後", 4},
        {"keys belong to the IME while it composes",
         {T("あ"), Step{Step::Compose, "か"}, P(EditKey::Left), P(EditKey::Backspace), P(EditKey::Delete)}, "あ", 3},
    };
    for (const Case& c : cases) {
        // All cases share one field, so the text is emptied and the caret placed again before
        // each.
        field->SetText("");
        Focus();
        for (const Step& s : c.steps) {
            if (s.kind == Step::Type) h.platform.TypeText(s.text);
            if (s.kind == Step::Press) Key(s.key);
            if (s.kind == Step::Compose) h.platform.Compose(s.text);
        }
        h.RunFrames(1);
        EXPECT_EQ(field->GetText(), c.text) << c.what;
        EXPECT_EQ(field->CaretIndex(), c.caretBytes) << c.what;
        // Ends a composition the case left open. While one is open the edit keys do not reach the
        // text, so the next case could not start cleanly.
        h.platform.Compose("");
        h.RunFrames(1);
    }
}

TEST_F(InputFieldTest, ALongCompositionShowsWholeUnderlinedWithTheClauseBeingConvertedMarked) {
    Focus();
    h.platform.TypeText("私は");
    // 16 characters, 48 bytes: more than one of SDL's short editing events holds.
    const std::string sentence = "昨日の夜二時頃に班員を見ました";
    // The clause is given as a start and a length in characters, unlike CaretIndex, which is in
    // bytes: 0, 4 covers 昨日の夜, and 8, 2 below covers 班員.
    h.platform.Compose(sentence, 0, 4);  // 昨日の夜 is being converted
    h.RunFrames(1);
    EXPECT_EQ(text->text, "私は" + sentence);
    EXPECT_EQ(field->GetText(), "私は");

    // The composition begins at the caret, right after the two committed characters. With 15 more
    // it makes 17, which still fits the 19 of one line.
    const float start = kTextLeft + Width("私は");
    std::vector<Rect> thin = Underlines(false), thick = Underlines(true);
    ASSERT_EQ(thin.size(), 1u) << "one line";
    EXPECT_NEAR(thin[0].x, start, 2);
    EXPECT_NEAR(thin[0].x + thin[0].w, start + Width(sentence), 2);
    ASSERT_EQ(thick.size(), 1u);
    EXPECT_NEAR(thick[0].x, start, 2);
    EXPECT_NEAR(thick[0].x + thick[0].w, start + Width("昨日の夜"), 2);
    EXPECT_GT(thin[0].y, kTextTop + kFont * 0.9f) << "under the glyphs";

    // Moving to the clause 班員 moves the mark, and the candidate window with it.
    h.platform.Compose(sentence, 8, 2);
    h.RunFrames(1);
    thick = Underlines(true);
    ASSERT_EQ(thick.size(), 1u);
    const float clause = start + Width("昨日の夜二時頃に");
    EXPECT_NEAR(thick[0].x, clause, 2);
    EXPECT_NEAR(thick[0].x + thick[0].w, clause + Width("班員"), 2);
    // The rectangle is centred on the character boundary, so its middle is compared, not its left
    // edge. While a clause is marked it stands at the clause's start, not at the end of the
    // composition.
    EXPECT_NEAR(h.platform.TextInputRect().x + h.platform.TextInputRect().w / 2, clause, 2);

    // A composition longer than the line is underlined on both lines.
    h.platform.Compose(sentence + sentence, -1, -1);
    h.RunFrames(1);
    thin = Underlines(false);
    // Two committed characters and twice 15 composed ones make 32, more than 19 and less than 38,
    // hence two lines with an underline each.
    ASSERT_EQ(thin.size(), 2u);
    EXPECT_GT(thin[1].y, thin[0].y + kFont);
    EXPECT_TRUE(Underlines(true).empty()) << "no clause given";

    // Committed text replaces the composition instead of being added to it: the doubled sentence
    // is gone and the single one takes its place.
    h.platform.TypeText("昨日の夜二時頃に班員を見ました。");
    h.RunFrames(1);
    EXPECT_EQ(field->GetText(), "私は昨日の夜二時頃に班員を見ました。");
    EXPECT_TRUE(Drawn("Underline").empty());
}

TEST_F(InputFieldTest, TheCaretShowsBlinksWithWindowFocusAndWakesTheLoopOnlyAtEachTurn) {
    EXPECT_TRUE(Drawn("Caret").empty()) << "no caret without the focus";
    Focus();  // the caret turned on in the frame of the last key
    std::vector<Rect> caret = Drawn("Caret");
    ASSERT_EQ(caret.size(), 1u) << "a caret in the empty field";
    EXPECT_NEAR(caret[0].x + caret[0].w / 2, kTextLeft, 1);
    EXPECT_LT(caret[0].y, kTextTop + kFont * 0.3f);
    EXPECT_GT(caret[0].y + caret[0].h, kTextTop + kFont * 0.9f);

    // The blink is timed from this frame. A harness frame is 1/60 s, so 30 frames are the half
    // second the caret stays on.
    const int64_t shownAt = h.engine.TimeNs();
    h.RunFrames(29);
    EXPECT_TRUE(field->CaretVisible());
    h.RunFrames(1);
    EXPECT_FALSE(field->CaretVisible()) << "off after 0.5 s";
    // Starts as true so that the check below proves the call itself cleared it.
    bool busy = true;
    EXPECT_EQ(h.engine.NextDeadlineNs(busy), shownAt + 1'000'000'000) << "no frame needed before the next turn";
    EXPECT_FALSE(busy);
    h.RunFrames(30);
    EXPECT_TRUE(field->CaretVisible()) << "on again after 1 s";
    // The caret came on at frame 60 and would go off at 90. Typing after frame 75 and running 16
    // more reaches 91, where it would be hidden had the blink not started over.
    h.RunFrames(15);
    h.platform.TypeText("あ");
    h.RunFrames(16);
    EXPECT_TRUE(field->CaretVisible()) << "typing restarts the blink";

    h.platform.SetWindowFocus(false);
    h.RunFrames(1);
    // Samples 20 frames apart cannot all miss an off phase of 30 frames, so four visible ones mean
    // that the blink has stopped.
    for (int i = 0; i < 4; ++i) {
        h.RunFrames(20);
        EXPECT_TRUE(field->CaretVisible()) << "steady while another window has the keyboard";
    }
    // INT64_MAX means there is no deadline at all: a steady caret gives the loop nothing to wake
    // for.
    EXPECT_EQ(h.engine.NextDeadlineNs(busy), INT64_MAX);
    EXPECT_FALSE(busy);
}

TEST_F(InputFieldTest, TheImeIsToldWhereTheCaretIsAsItMoves) {
    Focus();
    EXPECT_TRUE(h.platform.TextInputActive());
    // Kept as the reference for the first line's height on screen; later checks compare against
    // its y.
    const Rect empty = h.platform.TextInputRect();
    EXPECT_NEAR(empty.x + empty.w / 2, kTextLeft, 1);

    h.platform.TypeText("犯人は");
    h.RunFrames(1);
    Rect r = h.platform.TextInputRect();
    EXPECT_NEAR(r.x + r.w / 2, kTextLeft + Width("犯人は"), 1);
    EXPECT_NEAR(r.y, empty.y, 0.5f);
    EXPECT_LT(r.h, kFont * 1.5f) << "the caret, not the whole field";

    Key(EditKey::Left);
    h.RunFrames(1);
    EXPECT_NEAR(h.platform.TextInputRect().x + r.w / 2, kTextLeft + Width("犯人"), 1);

    // The caret stood before は, so End comes first; otherwise Enter would carry は down to the new
    // line.
    Key(EditKey::End);
    Key(EditKey::Enter);
    h.RunFrames(1);
    EXPECT_NEAR(h.platform.TextInputRect().x + r.w / 2, kTextLeft, 1);
    EXPECT_NEAR(h.platform.TextInputRect().y, empty.y + kFont * text->lineSpacing, 0.5f) << "the next line";
    EXPECT_EQ(h.platform.TextInputRect().x, field->CaretScreenRect().x);
}

TEST_F(InputFieldTest, ATapPutsTheCaretAtTheNearestCharacterBoundary) {
    field->SetText("あいうえお\nかきく");
    Focus();
    // The middle of the second line: one and a half line heights below the top of the text.
    const float line2 = kTextTop + kFont * text->lineSpacing * 1.5f;
    struct Case {
        const char* what;
        Vec2 at;
        // In bytes: the first line is 15 and its newline 1, so after か is 15 + 1 + 3 = 19 and the
        // end of the text is 25.
        size_t caret;
    };
    const Case cases[] = {
        {"between い and う", {kTextLeft + Width("あい") + 3, kTextTop + kFont / 2}, 6},
        {"nearer the end of う", {kTextLeft + Width("あいう") - 5, kTextTop + kFont / 2}, 9},
        {"left of the text", {kTextLeft - 15, kTextTop + kFont / 2}, 0},
        {"past the end of the second line", {kTextLeft + 400, line2}, 25},
        {"below the last line", {kTextLeft + Width("か") + 2, kTextTop + 370}, 19},
    };
    for (const Case& c : cases) {
        h.TapAt(c.at);
        EXPECT_EQ(field->CaretIndex(), c.caret) << c.what;
    }
    h.platform.Compose("かな");
    h.RunFrames(1);
    h.TapAt({kTextLeft, kTextTop + kFont / 2});
    // The last case left the caret at 19. Without a composition this tap at the start of the first
    // line would have moved it to 0.
    EXPECT_EQ(field->CaretIndex(), 19u) << "the IME keeps its composition where it is";
    EXPECT_EQ(field->Composition(), "かな");
}

TEST_F(InputFieldTest, ATextTallerThanTheFieldScrollsToKeepTheCaretInViewAndStaysInside) {
    Focus();
    std::string lines;
    for (int i = 1; i <= 11; ++i) lines += "第" + std::to_string(i) + "行\n";
    h.platform.TypeText(lines + "最後の行");  // 12 lines; the field holds 8
    h.RunFrames(2);                          // typed, then laid out scrolled
    const float textBottom = kTextTop + 360;
    Rect caret = Drawn("Caret").at(0);
    EXPECT_LE(caret.y + caret.h, textBottom) << "the last line is in view";
    // Together with the check above, this puts the caret within the last two line heights of the
    // view, so the text has not scrolled further than needed.
    EXPECT_GT(caret.y, textBottom - 2 * kFont * text->lineSpacing);
    EXPECT_NEAR(h.platform.TextInputRect().y, caret.y, 0.5f) << "the IME follows the scroll";
    for (const DrawCommand& c : h.engine.UI().BuildDrawList().commands)
        if (h.engine.Resolve(c.source) == &text->GetObject()) {
            EXPECT_TRUE(c.clipped) << "drawn inside the field only";
            // The clip is the frame's own rectangle, y 100 to 500, not the inset text area of 120
            // to 480.
            EXPECT_EQ(c.clip.y, 100);
            EXPECT_EQ(c.clip.h, 400);
        }

    // A finger drags the text down to read its start; the caret stays put.
    const size_t end = field->CaretIndex();
    const Rect before = Drawn("Caret").at(0);
    // The finger travels 200 px downward in all. That has to be more than the text can scroll, so
    // that the end of the text is what stops it and not the finger.
    h.platform.FingerDown(1, {300, 200});
    h.platform.FingerMove(1, {300, 260});
    h.platform.FingerMove(1, {300, 400});
    h.platform.FingerUp(1, {300, 400});
    h.RunFrames(2);
    EXPECT_EQ(field->CaretIndex(), end) << "a drag is not a tap";
    const float scrolled = 12 * kFont * text->lineSpacing - 360;  // all it had: 12 lines in 360
    EXPECT_NEAR(Drawn("Caret").at(0).y - before.y, scrolled, 1.5f) << "moved as far as the text goes";
    h.platform.TypeText("。");
    h.RunFrames(2);
    EXPECT_LE(Drawn("Caret").at(0).y + Drawn("Caret").at(0).h, textBottom) << "typing brings the caret back";

    // The text has 51 characters: nine lines of 4 with their newlines, two of 5, then 最後の行 and 。.
    // Sixty presses therefore reach the start, and the surplus does nothing there.
    for (int i = 0; i < 60; ++i) Key(EditKey::Left);
    h.RunFrames(2);
    caret = Drawn("Caret").at(0);
    EXPECT_NEAR(caret.y, kTextTop + 1, 1.5f) << "back at the top, the first line in view again";
}

TEST_F(InputFieldTest, LeavingTheFieldKeepsTheCompositionAsText) {
    Focus();
    h.platform.TypeText("犯人は");
    h.platform.Compose("しつじ", 0, 3);
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/Other"));
    // The tap that takes the focus away still counts as a click on the button; it is not used up
    // by leaving the field.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(field->GetText(), "犯人はしつじ") << "what the player saw is kept";
    EXPECT_FALSE(h.platform.TextInputActive());
    h.platform.TypeText("遅れて来た文字");  // an IME that commits on losing the field: nowhere to go
    h.RunFrames(1);
    EXPECT_EQ(field->GetText(), "犯人はしつじ");
    EXPECT_TRUE(Drawn("Underline").empty());
    EXPECT_TRUE(Drawn("Caret").empty());
}

}  // namespace
