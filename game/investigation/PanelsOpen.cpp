/*
 * Tells whether something covers the picture, testing the menu and dialogs first and then the
 * children of each panel parent.
 */
#include "investigation/PanelsOpen.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "investigation/GamePlayManager.h"
#include "menus/CheckDialog.h"

bool AnyPanelOpen(const GamePlayManager& m, engine::Engine& e) {
    auto shown = [](const engine::ObjectRef& r) { return r && r->ActiveInHierarchy(); };
    if (shown(m.menuview) || shown(m.tutorialView_dialog)) return true;
    if (auto* d = m.checkDialog.Get(); d && d->IsOpen()) return true;
    // Only the children are tested, so a parent that is active but has no active child doesn't
    // count as open.
    for (const engine::ObjectRef& base : m.UIParts_Base)
        if (engine::Object* b = base.Get())
            for (engine::ObjectId cid : b->Children())
                if (engine::Object* panel = e.Resolve(cid); panel && panel->ActiveInHierarchy()) return true;
    return false;
}
