#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// In font sizes: the caret spans the glyphs' em box about the line's middle,
// and the underlines sit just below it.
constexpr float kCaretHalfHeight = 0.62f;
constexpr float kUnderlineDrop = 0.64f;
// In local units.
constexpr float kCaretWidth = 3.f;
// In screen pixels, whole so that every line's underline looks the same.
constexpr float kThinUnderlinePx = 1;
constexpr float kThickUnderlinePx = 3;
constexpr float kClauseTint = 0.14f;  // the clause being converted, lightly shaded

using text::IsContinuationByte;

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

/// Byte offset of code point `n` of `s` (its end when n is past it).
size_t ByteOfCodePoint(const std::string& s, size_t n) {
    size_t i = 0;
    for (; i < s.size() && n > 0; --n) {
        ++i;
        while (i < s.size() && IsContinuationByte(s[i])) ++i;
    }
    return i;
}

size_t PreviousBoundary(const std::string& s, size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && IsContinuationByte(s[i])) --i;
    return i;
}

size_t NextBoundary(const std::string& s, size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && IsContinuationByte(s[i])) ++i;
    return i;
}

}  // namespace

void InputField::Awake() {
    if (!GetObject().GetComponent<RectMask>()) GetObject().AddComponent<RectMask>();
}

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    caret_ = text_.size();
    composition_.clear();
    Changed();
}

void InputField::Focus() {
    if (focused_) return;
    focused_ = true;
    GetEngine().UI().InputFocused(GetObject().Id());
    Rect caret = caretScreen_;
    if (caret.w <= 0)  // not laid out yet: the field itself, until the first layout
        if (auto* rt = GetObject().GetComponent<RectTransform>()) caret = rt->ScreenRect();
    reported_ = caret;
    GetEngine().GetPlatform().StartTextInput(caret);
    Changed();
}

void InputField::Blur() {
    if (!focused_) return;
    focused_ = false;
    // The platform drops its own composition as text input stops, and any
    // text it still sends goes nowhere: keeping ours cannot double it.
    if (!composition_.empty()) Commit(std::exchange(composition_, {}));
    GetEngine().GetPlatform().StopTextInput();
    Changed();
}

void InputField::Commit(const std::string& utf8) {
    composition_.clear();
    size_t count = CodePoints(text_);
    for (size_t i = 0; i < utf8.size();) {
        // Code point by code point, so that the limit never splits one.
        const size_t len = NextBoundary(utf8, i) - i;
        const std::string_view cp(utf8.data() + i, len);
        i += len;
        if (!multiline && (cp == "\n" || cp == "\r")) continue;
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        text_.insert(caret_, cp);
        caret_ += len;
        ++count;
    }
    Changed();
}

void InputField::Compose(const std::string& utf8, int start, int length) {
    composition_ = utf8;
    compStart_ = start;
    compLength_ = length;
    Changed();
}

void InputField::Backspace() {
    if (!composition_.empty() || caret_ == 0) return;  // the IME edits its own text
    const size_t from = PreviousBoundary(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    Changed();
}

void InputField::Delete() {
    if (!composition_.empty() || caret_ >= text_.size()) return;
    text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
    Changed();
}

void InputField::Enter() {
    if (multiline && composition_.empty()) Commit("\n");
}

void InputField::MoveCaret(int editKey) {
    if (!composition_.empty()) return;
    switch (static_cast<EditKey>(editKey)) {
        case EditKey::Left: caret_ = PreviousBoundary(text_, caret_); break;
        case EditKey::Right: caret_ = NextBoundary(text_, caret_); break;
        case EditKey::Home: {
            const size_t nl = caret_ == 0 ? std::string::npos : text_.rfind('\n', caret_ - 1);
            caret_ = nl == std::string::npos ? 0 : nl + 1;
            break;
        }
        case EditKey::End: {
            const size_t nl = text_.find('\n', caret_);
            caret_ = nl == std::string::npos ? text_.size() : nl;
            break;
        }
        default: return;
    }
    Changed();
}

void InputField::TapAt(Vec2 screen) {
    if (!composition_.empty()) return;
    Text* t = textComponent.Get();
    auto* rt = t ? t->GetObject().GetComponent<RectTransform>() : nullptr;
    auto geometry = Geometry();
    if (!geometry) return;
    caret_ = std::min(geometry->IndexAt(rt->ToScreen().Inverse().Apply(screen)), text_.size());
    Changed();
}

void InputField::ScrollBy(float screenDy) {
    Text* t = textComponent.Get();
    auto* rt = t ? t->GetObject().GetComponent<RectTransform>() : nullptr;
    const float scale = rt ? rt->ToScreen().ScaleY() : 0.f;
    if (scale <= 0) return;
    const float before = scroll_;
    scroll_ = std::round(std::clamp(scroll_ - screenDy / scale, 0.f, maxScroll_) * scale) / scale;
    t->GetObject().localPosition.y -= scroll_ - before;
    caretScreen_.y -= (scroll_ - before) * scale;  // the IME's window goes with the text
}

std::string InputField::Shown() const {
    if (composition_.empty()) return text_;
    std::string shown = text_;
    shown.insert(caret_, composition_);
    return shown;
}

size_t InputField::ShownCaret() const {
    if (composition_.empty()) return caret_;
    // Inside the composition: at the start of the clause being converted,
    // or at the IME's cursor (its end when it gives none).
    const size_t cursor = compStart_ < 0 ? composition_.size() : ByteOfCodePoint(composition_, compStart_);
    return caret_ + cursor;
}

bool InputField::CaretVisible() const {
    const Image* caret = caretImage_.Get();
    return caret && caret->color.a > 0;
}

void InputField::Changed() {
    caret_ = std::min(caret_, text_.size());
    if (Text* t = textComponent.Get()) t->text = Shown();
    if (Text* p = placeholder.Get()) p->GetObject().SetActive(text_.empty() && composition_.empty());
    dirty_ = true;
    blinkFromNs_ = GetEngine().TimeNs();  // the caret shows at once after every change
}

std::optional<TextGeometry> InputField::Geometry() const {
    Text* t = textComponent.Get();
    auto* rt = t ? t->GetObject().GetComponent<RectTransform>() : nullptr;
    if (!rt) return std::nullopt;
    const Affine& m = rt->ToScreen();
    // The drawer's font size in pixels for this text.
    const int pixels = static_cast<int>(std::lround(t->fontSize * m.ScaleY()));
    const bool bold = t->bold;
    Platform* platform = &GetEngine().GetPlatform();
    return TextGeometry(t->text, *t, rt->LocalRect(), m.ScaleX(), m.ScaleY(),
                        [platform, pixels, bold](std::string_view s) { return platform->MeasureText(s, pixels, bold); });
}

Image* InputField::Mark(size_t i) {
    Text* t = textComponent.Get();
    if (!t) return nullptr;
    if (i > marks_.size()) marks_.resize(i);
    Ref<Image>& slot = i == 0 ? caretImage_ : marks_[i - 1];
    if (Image* existing = slot.Get()) return existing;
    Object* o = GetEngine().CreateObject(i == 0 ? "Caret" : "Underline", &t->GetObject());
    auto& rt = o->AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};  // placed from the text's top-left corner
    rt.pivot = {0, 0};
    auto& image = o->AddComponent<Image>();
    image.raycastTarget = false;
    image.color = caretColor;
    image.color.a = 0;
    slot = &image;
    return &image;
}

void InputField::Relayout() {
    dirty_ = false;
    auto geometry = Geometry();
    Text* t = textComponent.Get();
    if (!geometry || !t) return;
    auto* textRt = t->GetObject().GetComponent<RectTransform>();
    const Rect area = textRt->LocalRect();
    const float fs = geometry->FontSize(), mid = geometry->LineHeight() / 2;
    auto place = [&](Image* image, Rect r, bool shown) {
        if (!image) return;
        auto* rt = image->GetObject().GetComponent<RectTransform>();
        image->GetObject().localPosition = {r.x - area.x, r.y - area.y, 0};
        rt->sizeDelta = {r.w, r.h};
        image->color = caretColor;
        if (!shown) image->color.a = 0;
    };

    // The composition: a thin line under all of it; the clause being
    // converted shaded, with a thick line.
    const Affine& m = textRt->ToScreen();
    const float px = m.ScaleY() > 0 ? 1.f / m.ScaleY() : 1.f;  // local units per pixel
    const auto snapY = [&](float y) { return std::round(m.Apply({0, y}).y) * px - m.ty * px; };
    size_t used = 0;
    if (!composition_.empty()) {
        auto underline = [&](size_t from, size_t to, float thicknessPx, bool shade) {
            for (const TextGeometry::Span& s : geometry->Spans(from, to)) {
                const float y = snapY(s.top + mid + kUnderlineDrop * fs);
                place(Mark(++used), {s.x0 + 1, y, s.x1 - s.x0 - 2, thicknessPx * px}, true);
                if (!shade) continue;
                const float glyphTop = s.top + mid - kCaretHalfHeight * fs;
                Image* tint = Mark(++used);
                place(tint, {s.x0, glyphTop, s.x1 - s.x0, y - glyphTop}, true);
                tint->color.a *= kClauseTint;
            }
        };
        underline(caret_, caret_ + composition_.size(), kThinUnderlinePx, false);
        if (compLength_ > 0 && compStart_ >= 0) {
            const size_t from = ByteOfCodePoint(composition_, compStart_);
            const size_t to = ByteOfCodePoint(composition_, compStart_ + compLength_);
            underline(caret_ + from, caret_ + to, kThickUnderlinePx, true);
        }
    }
    for (size_t i = used + 1; i <= marks_.size(); ++i)
        if (Image* spare = marks_[i - 1].Get()) spare->color.a = 0;

    const TextGeometry::Place at = geometry->PlaceOf(ShownCaret());
    const Rect caret{at.x - kCaretWidth / 2, at.top + mid - kCaretHalfHeight * fs, kCaretWidth, 2 * kCaretHalfHeight * fs};
    place(Mark(0), caret, false);  // Blink shows it

    // Scroll just enough to keep the caret's line inside, and no further
    // than the text's end.
    const float lineTop = at.top, lineBottom = at.top + geometry->LineHeight();
    const float before = scroll_;
    if (lineBottom - scroll_ > area.y + area.h) scroll_ = lineBottom - (area.y + area.h);
    if (lineTop - scroll_ < area.y) scroll_ = lineTop - area.y;
    maxScroll_ = std::max(0.f, geometry->Height() - area.h);
    scroll_ = std::clamp(scroll_, 0.f, maxScroll_);
    scroll_ = std::round(scroll_ / px) * px;  // whole pixels, so the underlines stay crisp
    t->GetObject().localPosition.y -= scroll_ - before;

    // Screen box of the caret, for the IME's candidate window: as the next
    // layout will put it, the scroll included.
    const float shift = scroll_ - before;
    const Vec2 a = m.Apply({caret.x, caret.y - shift}), b = m.Apply({caret.x + caret.w, caret.y + caret.h - shift});
    caretScreen_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void InputField::Blink() {
    Image* caret = caretImage_.Get();
    if (!caret) return;
    bool on = focused_;
    if (focused_ && GetEngine().GetInput().WindowFocused()) {
        // Wakes the frame loop only at each turn, so an idle form costs two
        // frames a second; without the window's focus the caret stays on.
        const int64_t period = std::max<int64_t>(1, std::llround(caretBlinkSeconds * 1e9));
        const int64_t turns = (GetEngine().TimeNs() - blinkFromNs_) / period;
        on = turns % 2 == 0;
        GetEngine().RequestWakeAt(blinkFromNs_ + (turns + 1) * period);
    }
    caret->color = caretColor;
    if (!on) caret->color.a = 0;
}

void InputField::Update(float) {
    if (!focused_) {
        // No caret and no composition without the focus, and no layout:
        // a text set from code may be far longer than anyone types.
        if (Image* i = caretImage_.Get()) i->color.a = 0;
        for (auto& mark : marks_) if (Image* i = mark.Get()) i->color.a = 0;
        return;
    }
    Text* t = textComponent.Get();
    auto* rt = t ? t->GetObject().GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    // Lay out again after a change, or when the screen moved the text.
    const float now[4] = {rt->Size().x, rt->Size().y, rt->ToScreen().ScaleX(), rt->ToScreen().ScaleY()};
    if (!std::equal(std::begin(now), std::end(now), std::begin(laidOut_))) dirty_ = true;
    if (dirty_) {
        std::copy(std::begin(now), std::end(now), std::begin(laidOut_));
        Relayout();
    }
    Blink();
    const Rect& c = caretScreen_;
    if (focused_ && (c.x != reported_.x || c.y != reported_.y || c.w != reported_.w || c.h != reported_.h)) {
        reported_ = c;
        GetEngine().GetPlatform().SetTextInputRect(c);
    }
}

void InputField::OnDisable() { Blur(); }

}  // namespace engine
