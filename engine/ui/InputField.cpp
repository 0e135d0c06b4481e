#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    composition_.clear();
    Refresh();
}

void InputField::Focus() {
    if (focused_) return;
    focused_ = true;
    Rect area{};
    if (auto* rt = GetObject().GetComponent<RectTransform>()) area = rt->ScreenRect();
    GetEngine().GetPlatform().StartTextInput(area);
    Refresh();
}

void InputField::Blur() {
    if (!focused_) return;
    focused_ = false;
    composition_.clear();
    GetEngine().GetPlatform().StopTextInput();
    Refresh();
}

void InputField::Commit(const std::string& utf8) {
    composition_.clear();
    for (size_t i = 0; i < utf8.size();) {
        // Append code point by code point so the limit never splits one.
        size_t len = 1;
        unsigned char c = utf8[i];
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        if (characterLimit > 0 && CodePoints(text_) >= static_cast<size_t>(characterLimit)) break;
        std::string cp = utf8.substr(i, len);
        if (!multiline && (cp == "\n" || cp == "\r")) {
            i += len;
            continue;
        }
        text_ += cp;
        i += len;
    }
    Refresh();
}

void InputField::Compose(const std::string& utf8) {
    composition_ = utf8;
    Refresh();
}

void InputField::Backspace() {
    if (!composition_.empty()) return;  // the IME edits its own text
    if (text_.empty()) return;
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    Refresh();
}

void InputField::Enter() {
    if (multiline && composition_.empty()) Commit("\n");
}

void InputField::Update(float) {}

void InputField::OnDisable() { Blur(); }

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->text = text_ + composition_;
    if (Text* p = placeholder.Get()) p->GetObject().SetActive(text_.empty() && composition_.empty() && !focused_);
}

}  // namespace engine
