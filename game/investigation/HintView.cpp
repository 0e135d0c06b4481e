/*
 * Shows the hint panel and opens its hints in order. The button handlers only play the tap and
 * raise Select with 1 or 2; a hint opens only through Hint01_Open or Hint02_Open, which also
 * record the progress for the current stage. SetData reads that record back and replays the same
 * two methods, so hint 1 must open before hint 2.
 */
#include "investigation/HintView.h"

#include <algorithm>

#include "data/GameManager.h"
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
    if (GameManager* gm = GameManager::Instance()) {
        const int revealed = gm->HintsRevealed(GameManager::StageNumber());
        if (revealed >= 1) Hint01_Open();
        if (revealed >= 2) Hint02_Open();
    }
    Status(true);
}

namespace {
void Remember(int revealed) {
    if (GameManager* gm = GameManager::Instance()) {
        const int stage = GameManager::StageNumber();
        // The larger count wins: when SetData replays a stored 2, Hint01_Open passes 1 here and
        // must not lower the record.
        gm->HintsRevealed(stage, std::max(gm->HintsRevealed(stage), revealed));
    }
}
}  // namespace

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
    // Hint 2 is offered once hint 1 is open; SetData opens it next if it
    // was revealed before.
    SetShown(hint_frame, 1, false);
    SetShown(hint_btn, 1, true);
    Remember(1);
}

void HintView::Hint02_Open() {
    SetShown(hint_frame, 1, true);
    SetShown(hint_btn, 1, false);
    Remember(2);
}

void HintView::Status(bool isshow) { GetObject().SetActive(isshow); }
