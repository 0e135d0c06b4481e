#pragma once
// DevGui: an immediate-mode layer for development overlays (a debug panel
// drawn over the game). Components register a draw function; each time the
// backend repaints, it calls every registered function, which places boxes,
// labels and buttons at pixel rectangles (x, y from the window's top left
// corner). A button returns true in the repaint in which it was clicked.
// The SDL backend draws with Dear ImGui; the headless one records the items
// so that tests can read them and "click" a button by its label.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace engine {

class Component;

/// A rectangle in window pixels.
struct DevRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const DevRect&, const DevRect&) = default;
};

class DevGui : public Service {
public:
    using DrawFn = std::function<void(DevGui&)>;

    /// Registers `draw` for every repaint while `owner` lives (it is dropped
    /// once the owner is destroyed). Returns an id for Remove.
    uint64_t Add(Component& owner, DrawFn draw);
    void Remove(uint64_t id);

    /// A framed box with `title` on its top edge.
    virtual void Box(DevRect rect, std::string_view title) = 0;
    virtual void Label(DevRect rect, std::string_view text) = 0;
    /// True when the button was clicked in this repaint.
    virtual bool Button(DevRect rect, std::string_view label) = 0;

    /// Calls every live registered draw function, in registration order.
    /// The backend calls this once per repaint, inside its own frame.
    void DrawAll();
    /// Number of live draw functions (0: the backend may skip its overlay).
    size_t DrawerCount() const;

private:
    struct Entry {
        uint64_t id;
        ObjectId owner;
        uint64_t serial;
        DrawFn draw;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
