#include "investigation/HintView.h"

#include "engine/core/Object.h"
#include "investigation/PanelSound.h"

namespace {
void SetShown(std::vector<engine::ObjectRef>& list, size_t i, bool on) {
    if (i < list.size())
        if (auto* o = list[i].Get()) o->SetActive(on);
}
}  // namespace

void HintView::SetData(const std::vector<std::string>& d) {
    for (size_t i = 0; i < d.size() && i < hint_desc.size(); ++i)
        if (auto* t = hint_desc[i].Get()) t->SetText(d[i]);
    Status(true);
}

void HintView::Reward01Select() {
    PlayTap();
    Select.Raise(1);
}

void HintView::Reward02Select() {
    PlayTap();
    Select.Raise(2);
}

void HintView::Hint01_Open() {
    SetShown(hint_frame, 0, true);
    SetShown(hint_btn, 0, false);
    SetShown(hint_frame, 1, false);
    SetShown(hint_btn, 1, true);
}

void HintView::Hint02_Open() {
    SetShown(hint_frame, 1, true);
    SetShown(hint_btn, 1, false);
}

void HintView::Status(bool isshow) { GetObject().SetActive(isshow); }
