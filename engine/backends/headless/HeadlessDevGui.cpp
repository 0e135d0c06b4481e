/*
 * Records what the overlay draws and answers button calls with a scripted click. Click only stores
 * a request; the next Repaint runs DrawAll, where Button matches it by label, and then clears it
 * whether it hit or not.
 */
#include "engine/backends/headless/HeadlessDevGui.h"

namespace engine {

void HeadlessDevGui::Box(DevRect rect, std::string_view title) {
    drawing_.push_back({Kind::Box, rect, std::string(title)});
}

void HeadlessDevGui::Label(DevRect rect, std::string_view text) {
    drawing_.push_back({Kind::Label, rect, std::string(text)});
}

bool HeadlessDevGui::Button(DevRect rect, std::string_view label) {
    drawing_.push_back({Kind::Button, rect, std::string(label)});
    if (clickNth_ < 0 || label != clickLabel_) return false;
    // Counts only buttons with the wanted label: for nth 1 the first sees 0 and the second hits.
    if (seen_++ != clickNth_) return false;
    hit_ = true;
    return true;
}

void HeadlessDevGui::Tick(Engine&, float) { Repaint(); }

void HeadlessDevGui::Repaint() {
    drawing_.clear();
    seen_ = 0;
    hit_ = false;
    const bool clicking = clickNth_ >= 0;
    DrawAll();
    if (clicking) {
        missed_ = !hit_;
        clickNth_ = -1;
    }
    // Swapped in at the end, so Items() keeps the previous repaint while drawing.
    items_ = std::move(drawing_);
    drawing_.clear();
}

std::vector<std::string> HeadlessDevGui::Texts(Kind kind) const {
    std::vector<std::string> out;
    for (const Item& item : items_)
        if (item.kind == kind) out.push_back(item.text);
    return out;
}

void HeadlessDevGui::Click(std::string label, int nth) {
    clickLabel_ = std::move(label);
    clickNth_ = nth;
}

}  // namespace engine
