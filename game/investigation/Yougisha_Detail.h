#pragma once
// One suspect's card: picture, name, relation and statement, and the choose
// button the culprit panel of the last case uses.
#include <cstdint>

#include "data/StageData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Yougisha_Detail : public engine::Component {
public:
    engine::Ref<engine::Image> y_img;
    engine::Ref<engine::Text> y_name;
    engine::Ref<engine::Text> y_kankei;
    engine::Ref<engine::Text> y_msg;
    engine::Ref<engine::Text> y_kettei_button_txt;
    bool isKettei = true;  // true: the button chooses; false: it takes a choice back

    /// Fills the card with suspect number `no` (1-based) and shows it.
    void SetData(const YougishaData& yougisha, int32_t no, bool isK);
    /// Stage 40 only: the choose button reads "この人物を選ぶ" or "この人物を外す".
    void SetKetteiButton(bool isKettei);
    void Status(bool isshow);
};
