#pragma once
// The headless development overlay, for tests: each frame (in its Tick) it
// repaints, recording the boxes, labels and buttons placed, and a test can
// click a button by its label; the click lands in the next repaint.
#include <string>
#include <string_view>
#include <vector>

#include "engine/devgui/DevGui.h"

namespace engine {

class HeadlessDevGui : public DevGui {
public:
    enum class Kind { Box, Label, Button };
    struct Item {
        Kind kind;
        DevRect rect;
        std::string text;  // title, text or label
    };

    void Box(DevRect rect, std::string_view title) override;
    void Label(DevRect rect, std::string_view text) override;
    bool Button(DevRect rect, std::string_view label) override;
    /// Repaints once per frame.
    void Tick(Engine& engine, float realDt) override;

    /// Repaints now (also done by every Tick); Items() then holds what it drew.
    void Repaint();
    /// What the last repaint drew, in order.
    const std::vector<Item>& Items() const { return items_; }
    /// The texts of the last repaint's items of `kind`, in order.
    std::vector<std::string> Texts(Kind kind) const;
    /// Clicks the `nth` (from 0) button labelled `label` in the next repaint.
    void Click(std::string label, int nth = 0);
    /// True when the last click found no such button in its repaint.
    bool LastClickMissed() const { return missed_; }

private:
    std::vector<Item> items_;
    std::vector<Item> drawing_;
    std::string clickLabel_;
    int clickNth_ = -1;
    int seen_ = 0;
    bool hit_ = false;
    bool missed_ = false;
};

}  // namespace engine
