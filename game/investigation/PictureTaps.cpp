/*
 * Turns a tap on the screen into a found item or a miss. Tap first drops what the zoom refuses and
 * what arrives while the picture is shown alone, then asks ItemAt, which maps the point into
 * picture pixels and searches the stage's areas. The result goes to the manager's SelectItem, or
 * to the feedback's Miss when it is negative.
 */
#include "investigation/PictureTaps.h"

#include "caseart/TapAreas.h"
#include "data/GameManager.h"
#include "engine/core/Object.h"
#include "investigation/GamePlayManager.h"
#include "investigation/PictureFeedback.h"
#include "touch/PinchScalingManager.h"

int PictureTaps::ItemAt(engine::Vec2 screen) const {
    int shown = 0;
    engine::RectTransform* picture = nullptr;
    if (auto* p1 = picture1.Get(); p1 && p1->GetObject().ActiveInHierarchy()) shown = 1, picture = p1;
    else if (auto* p2 = picture2.Get(); p2 && p2->GetObject().ActiveInHierarchy()) shown = 2, picture = p2;
    if (!picture) return -1;
    const engine::Rect own = picture->LocalRect();
    if (own.w <= 0 || own.h <= 0) return -1;
    const engine::Vec2 local = picture->ToScreen().Inverse().Apply(screen);
    // Taking off the rectangle's origin makes the result independent of the pivot: with own.x =
    // -200 and own.w = 400, a local.x of 100 gives 0.75 of the picture's width.
    const float px = (local.x - own.x) / own.w * caseart::kCasePictureWidth;
    const float py = (local.y - own.y) / own.h * caseart::kCasePictureHeight;
    const auto areas = caseart::CaseTapAreas(GameManager::StageNumber());
    // The last area listed lies on top where two overlap.
    for (auto a = areas.rbegin(); a != areas.rend(); ++a)
        if (a->picture == shown && px >= a->x && px < a->x + a->w && py >= a->y && py < a->y + a->h) return a->item;
    return -1;
}

void PictureTaps::Tap(engine::Vec2 screen) {
    if (auto* z = zoom.Get(); z && !z->isTapOK()) return;
    // The picture alone is for looking: an item's detail would open unseen.
    if (auto* m = manager.Get(); m && m->IsPictureOnly()) return;
    const int item = ItemAt(screen);
    if (item < 0) {  // nothing there
        if (auto* f = feedback.Get()) f->Miss(screen);
        return;
    }
    if (auto* m = manager.Get()) m->SelectItem(item);
}
