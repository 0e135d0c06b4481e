#pragma once
// A short line over the screen that goes by itself: how the game tells the
// player that something asked for could not be done (no browser to open a
// link, a video closed before its reward). The scene content places one
// (tag "Toast"); Say() finds it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}

namespace engine {
class Text;
}

class Toast : public engine::Component {
public:
    engine::ObjectRef panel;            // shown while the line is up
    engine::Ref<engine::Text> text;
    float seconds = 3;                  // how long a line stays

    /// Shows `line` on the current scene's toast (replacing one that is up).
    /// Without a toast in the scene it only writes the line to the debug log.
    static void Say(const std::string& line);
    /// A toast of its own on a card made from `templateName` (its "Card" and
    /// "Card/Message"), kept across scene changes and never replaced by a
    /// scene's line; the engine owns it. Null when the template is missing
    /// (Instantiate has logged it).
    static Toast* MakeKept(engine::Engine& engine, const std::string& templateName, float seconds);
    void Show(const std::string& line);
    bool IsUp() const;

protected:
    void Update(float dt) override;

private:
    float left_ = 0;
};
