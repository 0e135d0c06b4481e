#pragma once
// A text input. A tap focuses it, opens the platform's text input (the IME
// on phones and desktops) and puts the caret where it landed. Text goes in
// at the caret; the IME's composition is shown there, underlined, with the
// clause being converted underlined thickly, until the IME commits it. The
// caret blinks while the window has the keyboard focus, and the IME is
// told where it is so that its candidate window opens beside it. Line
// breaks are kept.
//
// A text taller than its element scrolls to keep the caret in view; the
// input clips what it shows to its own rectangle (it adds a RectMask).
// The caret and the marks are children of the text element, made on first
// use; they catch no touches.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGeometry.h"

namespace engine {

class InputField : public Component {
public:
    Ref<Text> textComponent;  // shows the text
    Ref<Text> placeholder;    // shown while there is neither text nor composition
    bool multiline = true;
    int characterLimit = 0;   // UTF-8 code points; 0: no limit
    Color caretColor = Color::Black();  // the caret and the composition's underlines
    float caretBlinkSeconds = 0.5f;     // on, then off, for this long each

    const std::string& GetText() const { return text_; }
    /// Replaces the text (dropping any composition); the caret goes to its end.
    void SetText(std::string text);
    const std::string& Composition() const { return composition_; }
    /// The caret: a byte offset into GetText(), on a character boundary.
    size_t CaretIndex() const { return caret_; }
    bool Focused() const { return focused_; }
    /// Takes the keyboard focus (from any other input) and starts the IME.
    void Focus();
    /// Ends editing: a composition under way becomes text (what the player
    /// sees is what they get), and the IME stops.
    void Blur();

    /// The caret's rectangle on screen as last laid out (shown or not).
    Rect CaretScreenRect() const { return caretScreen_; }
    /// Whether the caret is drawn now (focused, and in the "on" half of a blink).
    bool CaretVisible() const;

    // Called by the UI system while focused.
    void Commit(const std::string& utf8);
    /// The IME's whole composition; `start` and `length` in code points as
    /// in TextEvent.
    void Compose(const std::string& utf8, int start = -1, int length = -1);
    void Backspace();
    void Delete();
    void Enter();
    /// Left, Right, Home (start of the line), End (end of the line).
    void MoveCaret(int editKey);
    /// A tap at a screen point: the caret goes to the nearest character
    /// boundary. Ignored while composing (the IME owns that text).
    void TapAt(Vec2 screen);
    /// A drag: the text follows the finger by `screenDy` pixels, as far as
    /// it goes; the caret stays where it is (typing brings it back in view).
    void ScrollBy(float screenDy);

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    /// The text with the composition at the caret.
    std::string Shown() const;
    /// Byte offset in the shown text where the caret is drawn.
    size_t ShownCaret() const;
    /// Text, caret or composition changed: show it, lay out again, restart the blink.
    void Changed();
    std::optional<TextGeometry> Geometry() const;
    void Relayout();
    void Blink();
    Image* Mark(size_t i);

    std::string text_;
    size_t caret_ = 0;
    std::string composition_;
    int compStart_ = -1, compLength_ = -1;
    bool focused_ = false;

    bool dirty_ = true;
    float laidOut_[4] = {};  // text rect size and scale of the last layout
    int64_t blinkFromNs_ = 0;
    Ref<Image> caretImage_;
    std::vector<Ref<Image>> marks_;
    float scroll_ = 0;     // how far the text is moved up, in its local units
    float maxScroll_ = 0;  // the text's end at the field's bottom
    Rect caretScreen_{};
    Rect reported_{};  // last rectangle given to the IME
};

}  // namespace engine
