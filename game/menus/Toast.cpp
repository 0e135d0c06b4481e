/*
 * Shows a line of text on a card and hides it after a set time. Say() finds the scene's own toast
 * by tag, while MakeKept() builds one that outlives scene changes; both end in Show(), which
 * starts the countdown that Update() runs down.
 */
#include "menus/Toast.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Without an engine, a tagged object or a Toast on it, the line goes to the debug log instead.
void Toast::Say(const std::string& line) {
    engine::Engine* e = engine::Engine::Current();
    engine::Object* o = e ? e->FindWithTag("Toast") : nullptr;
    if (Toast* t = o ? o->GetComponent<Toast>() : nullptr) t->Show(line);
    else engine::Log::Debug("toast: " + line);
}

Toast* Toast::MakeKept(engine::Engine& engine, const std::string& templateName, float seconds) {
    engine::Object* canvas = engine.Instantiate(templateName, nullptr);
    if (!canvas) return nullptr;
    engine.DontDestroyOnLoad(canvas);
    // The component is added here at run time, so its panel, text and duration have to be wired by
    // hand.
    Toast* toast = &canvas->AddComponent<Toast>();
    toast->panel = canvas->Find("Card");
    if (engine::Object* message = canvas->Find("Card/Message")) toast->text = message->GetComponent<engine::Text>();
    toast->seconds = seconds;
    return toast;
}

void Toast::Show(const std::string& line) {
    if (auto* t = text.Get()) t->SetText(line);
    if (engine::Object* p = panel.Get()) p->SetActive(true);
    // A new line while the card is up replaces the old one and gets the full time again.
    left_ = seconds;
}

bool Toast::IsUp() const { return panel && panel->ActiveSelf(); }

void Toast::Update(float dt) {
    if (left_ <= 0) return;
    left_ -= dt;
    if (left_ <= 0) {
        if (engine::Object* p = panel.Get()) p->SetActive(false);
        return;
    }
    // The frame loop may sleep while nothing moves: wake for the hiding.
    engine::Engine& e = GetEngine();
    // The extra millisecond puts the wake just past the end, so left_ has run out by then: with 4
    // s left it is asked for 4.001 s ahead.
    e.RequestWakeAt(e.TimeNs() + static_cast<int64_t>((static_cast<double>(left_) + 0.001) * 1e9));
}
