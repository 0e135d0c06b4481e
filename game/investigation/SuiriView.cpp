/*
 * Runs the deduction question panel, from filling in the texts to marking the player's choice. The
 * texts are set by the first SetData alone; later calls just show the panel again, with the
 * earlier choice still marked. A choice stays local in select_kouho, while moving on or asking for
 * a hint leaves through the class-wide Select event.
 */
#include "investigation/SuiriView.h"

#include "engine/core/Object.h"
#include "investigation/PanelSound.h"

void SuiriView::SetData(const std::string& q, const std::vector<std::string>& d) {
    if (!isLoading) {
        if (auto* t = question.Get()) t->SetText(q);
        for (size_t i = 0; i < d.size(); ++i) {
            if (i < kouho.size())
                if (auto* t = kouho[i].Get()) t->SetText(d[i]);
            if (i < kouhoBtns.size())
                if (auto* b = kouhoBtns[i].Get()) b->color = white;
        }
        if (auto* n = nextBtn.Get()) n->SetActive(false);
        isLoading = true;
    }
    Status(true);
}

void SuiriView::SelectKouho(int32_t id) {
    if (id < 1 || static_cast<size_t>(id) > kouhoBtns.size()) return;
    PlayTap();
    for (size_t k = 0; k < kouhoBtns.size(); ++k) {
        // Buttons count from 1 and the lists from 0: id 2 marks index 1 and resets the others.
        const bool chosen = static_cast<int32_t>(k) == id - 1;
        if (auto* b = kouhoBtns[k].Get()) b->color = chosen ? red : white;
        if (k < kouho.size())
            if (auto* t = kouho[k].Get()) t->color = chosen ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
    }
    select_kouho = id;
    if (auto* n = nextBtn.Get()) n->SetActive(true);
}

void SuiriView::SelectSuiri() {
    PlayTap();
    Select.Raise(kToCulprits);
}

void SuiriView::SelectHint() {
    PlayTap();
    Select.Raise(kHint);
}

void SuiriView::Status(bool isshow) { GetObject().SetActive(isshow); }
