#pragma once
// Shared pieces of the investigation panels' templates: a panel root, a
// paper card over a veil, button bindings that outlive nothing, a suspect's
// card, and a text box whose height follows its text (for scrolling pages).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/Builder.h"
#include "ui/Style.h"

class Yougisha_Detail;

namespace panels {

using engine::Object;

/// The panel's root under `parent` (a new root object when parent is null).
Object* Root(engine::Engine& e, Object* parent, const char* name);
/// A veil over the whole screen and a paper card with a heading and a brass
/// rule; returns the card. `y` moves the card from the screen's centre.
Object* Card(Object* root, const std::string& heading, engine::Vec2 size, float y = -40);

/// A button action calling `method` on `component`, as long as it lives.
template <class T, class M>
std::function<void()> Bind(T& component, M method) {
    engine::Ref<T> ref(&component);
    return [ref, method] {
        if (auto* c = ref.Get()) (c->*method)();
    };
}

/// A suspect's card over the panel that opened it; hidden. With a choose
/// button, `onChoose` runs on its tap (the card then closes).
Yougisha_Detail& BuildSuspectCard(Object* parent, bool withChooseButton, std::function<void()> onChoose);

/// Keeps a text element's height (its RectTransform sizeDelta.y, the element
/// anchored at the top of a scroll view's viewport) equal to the height its
/// wrapped lines need, so the scroll view can reach the last line; never
/// less than the viewport's height, so a short text starts at the top.
class FitTextHeight : public engine::Component {
public:
    float minHeight = 0;  // canvas units
    float padding = 40;   // canvas units added below the last line

protected:
    void Update(float dt) override;

private:
    std::string measured_;
    float width_ = -1;
    float viewHeight_ = -1;
    engine::Vec2 scale_{-1, -1};
};

}  // namespace panels
