/*
 * Fills the evidence panel with one item's picture and texts, then shows it.
 */
#include "investigation/ItemDetailView.h"

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "investigation/PanelSound.h"

void ItemDetailView::SetData(int32_t id, const ItemData& d) {
    d_id = id;
    // Ids count from 0 but the picture names count from 1, so id 0 asks for item number 1 and id 3
    // for number 4.
    std::string path = "Quest/Item/Q" + Const::TwoDigits(GameManager::StageNumber()) + "_item" + Const::TwoDigits(id + 1);
    engine::Log::Debug("name:" + path);
    if (auto* i = img.Get()) {
        i->sprite = {};
        i->sprite = Util::getItemSprite(path);
    }
    if (auto* t = item_name.Get()) t->SetText(d.name);
    if (auto* t = desc.Get()) t->SetText(d.desc);
    Status(true);
}

void ItemDetailView::Status(bool isshow) {
    if (!isshow) PlayTap();
    GetObject().SetActive(isshow);
}
