/*
 * Waits, frame by frame, until the references are set and the viewport has a height, then scrolls
 * once and stays idle.
 */
#include "menus/OpenAtNewestCase.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "menus/StageSelectManager.h"

void OpenAtNewestCase::Update(float) {
    if (done_) return;
    auto* s = scroll.Get();
    auto* m = manager.Get();
    engine::RectTransform* view = s ? s->viewport.Get() : nullptr;
    if (!s || !m || !view || view->Size().y <= 0 || !rowTop) return;  // not laid out yet
    done_ = true;
    // With clear_st 6 and 2 columns: case 7, row (7 - 1) / 2 = 3. With all 40 cleared it stays at
    // case 40.
    const int newest = std::min(m->clear_st + 1, 40);
    const float top = rowTop((newest - 1) / std::max(columns, 1));
    if (top > 0) s->MoveContent({0, -top});
}
