/*
 * Dresses one layout's suspect slots from the suspect records, with the current stage number
 * choosing the set of pictures. Record i belongs to slot i in all three lists, and its picture
 * carries the number i + 1.
 */
#include "investigation/SuspectSlots.h"

#include <string>

#include "data/Const.h"
#include "data/GameManager.h"
#include "data/Util.h"
#include "engine/core/Log.h"

namespace suspect_slots {

void Fill(const std::vector<YougishaData>& yougishas, const std::vector<engine::Ref<engine::Image>>& pictures,
          const std::vector<engine::Ref<engine::Image>>& backgrounds,
          const std::vector<engine::Ref<engine::Text>>& names, engine::Color white) {
    const std::string nn = Const::TwoDigits(GameManager::StageNumber());
    // Each list is bounds-checked on its own, so one may be shorter than the others. Slots beyond
    // the last record are left as they were.
    for (size_t i = 0; i < yougishas.size(); ++i) {
        if (i < backgrounds.size())
            if (auto* b = backgrounds[i].Get()) b->color = white;
        std::string path = "Quest/Chara/C" + nn + "_" + Const::TwoDigits(static_cast<int>(i) + 1);
        engine::Log::Debug("name:" + path);
        if (i < pictures.size())
            if (auto* p = pictures[i].Get()) {
                p->sprite = {};
                p->sprite = Util::getItemSprite(path);
            }
        if (i < names.size())
            if (auto* n = names[i].Get()) n->SetText(yougishas[i].name);
    }
}

}  // namespace suspect_slots
