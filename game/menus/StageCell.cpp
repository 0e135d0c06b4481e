/*
 * Switches the four parts of a stage button together: each call sets all of them, so nothing
 * lingers from an earlier state, and a locked stage ignores isCl.
 */
#include "menus/StageCell.h"

#include "engine/core/Object.h"

namespace {
void Show(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* o = ref.Get()) o->SetActive(on);
}
}  // namespace

void StageCell::SetData(bool isplayable, bool isCl) {
    if (isplayable) {
        Show(close, false);
        Show(unlock, true);
        Show(title_txt, true);
        Show(clear, isCl);
    } else {
        Show(close, true);
        Show(unlock, false);
        Show(title_txt, false);
        Show(clear, false);
    }
}
