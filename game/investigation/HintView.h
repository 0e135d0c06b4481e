#pragma once
// The hint panel: two hints behind their video buttons.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class HintView : public engine::Component {
public:
    /// 1 or 2: the hint the player wants to unlock.
    static inline engine::Event<int32_t> Select;

    std::vector<engine::Ref<engine::Text>> hint_desc;  // the two hint texts
    std::vector<engine::ObjectRef> hint_btn;           // video buttons of hint 1 and 2
    std::vector<engine::ObjectRef> hint_frame;         // the frames that reveal hint n
    std::vector<engine::Ref<engine::Text>> hint_txt;   // layout only

    void SetData(const std::vector<std::string>& d);
    void Reward01Select();
    void Reward02Select();
    void Hint01_Open();
    void Hint02_Open();
    void Status(bool isshow);
};
