#pragma once
// The suspect slots that the suspect list and the culprit panel share: the
// layout for the stage (four suspects in the extended stages) is shown and
// the other hidden, and each slot gets its white background, the suspect's
// picture and name.
#include <vector>

#include "data/StageData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace suspect_slots {

/// Fills one layout's slots with `yougishas` of the current stage.
void Fill(const std::vector<YougishaData>& yougishas, const std::vector<engine::Ref<engine::Image>>& pictures,
          const std::vector<engine::Ref<engine::Image>>& backgrounds,
          const std::vector<engine::Ref<engine::Text>>& names, engine::Color white);

/// Shows the stage's layout of `view` (a YougishaView or SuiriView02) and
/// fills it.
template <class View>
void ShowAndFill(View& view, const std::vector<YougishaData>& yougishas, bool extended) {
    if (auto* o = view.view02.Get()) o->SetActive(extended);
    if (auto* o = view.view01.Get()) o->SetActive(!extended);
    if (extended)
        Fill(yougishas, view.yougi2, view.yougiBtns2, view.youginames2, view.white);
    else
        Fill(yougishas, view.yougi, view.yougiBtns, view.youginames, view.white);
}

}  // namespace suspect_slots
