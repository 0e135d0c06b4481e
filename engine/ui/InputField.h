#pragma once
// A text input. A tap focuses it and opens the platform's text input (the
// IME on phones and desktops); the text being composed is shown after the
// committed text until the IME commits it. Line breaks are kept.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Component {
public:
    Ref<Text> textComponent;  // shows the text
    Ref<Text> placeholder;    // shown while empty and not composing
    bool multiline = true;
    int characterLimit = 0;   // UTF-8 code points; 0: no limit

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::string& Composition() const { return composition_; }
    bool Focused() const { return focused_; }
    void Focus();
    void Blur();

    // Called by the UI system while focused.
    void Commit(const std::string& utf8);
    void Compose(const std::string& utf8);
    void Backspace();
    void Enter();

protected:
    void Update(float dt) override;
    void OnDisable() override;

private:
    void Refresh();
    std::string text_;
    std::string composition_;
    bool focused_ = false;
};

}  // namespace engine
