#pragma once
// The detail of one evidence item: its picture, name and description.
#include <cstdint>

#include "data/StageData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemDetailView : public engine::Component {
public:
    engine::Ref<engine::Text> item_name;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Image> img;
    int32_t d_id = 0;  // the item shown last

    /// Fills the panel with item `id` (0 to 3) and shows it.
    void SetData(int32_t id, const ItemData& d);
    /// Hiding plays the tap first. The close control is bound to Status(false).
    void Status(bool isshow);
};
