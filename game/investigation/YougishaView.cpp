/*
 * Shows the suspect list and opens a suspect's card from it. SetData keeps the records that
 * SelectKouho later checks against, and ShowYougiInfo hands the chosen one to the card.
 */
#include "investigation/YougishaView.h"

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "investigation/PanelSound.h"
#include "investigation/SuspectSlots.h"

namespace {
void SetShown(const engine::ObjectRef& ref, bool on) {
    if (auto* o = ref.Get()) o->SetActive(on);
}
}  // namespace

void YougishaView::SetData(const std::vector<YougishaData>& yougishas) {
    // The records are replaced at every opening, while the slots are dressed only at the first.
    y_datas = yougishas;
    if (!isLoading) {
        suspect_slots::ShowAndFill(*this, yougishas, Util::IsExtendedStage(GameManager::StageNumber()));
        SetShown(infoBtn, false);
        isLoading = true;
    }
    Status(true);
}

void YougishaView::SelectKouho(int32_t id) {
    if (id < 1 || static_cast<size_t>(id) > y_datas.size()) return;
    PlayTap();
    select_kouho = id;
    ShowYougiInfo();
}

void YougishaView::ShowYougiInfo() {
    // With select_kouho at 0 the subtraction gives -1, which becomes a huge index; the check below
    // returns before it is used.
    size_t i = static_cast<size_t>(select_kouho - 1);
    if (select_kouho < 1 || i >= y_datas.size()) return;
    // The list only ever opens the card in its choosing form; taking a choice back belongs to the
    // culprit panel.
    if (auto* d = detail.Get()) d->SetData(y_datas[i], select_kouho, true);
}

void YougishaView::SelectHint() {
    PlayTap();
    Select.Raise(kHint);
}

void YougishaView::Status(bool isshow) { GetObject().SetActive(isshow); }
