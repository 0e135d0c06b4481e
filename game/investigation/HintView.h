#pragma once
// The hint panel: two hints behind their video buttons. Hints revealed in
// this run stay open when the panel is filled again (a retry, a later visit).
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

    /// Shows the hints' texts and the panel, with the hints revealed earlier
    /// in this run already open.
    void SetData(const std::vector<std::string>& d);
    void Reward01Select();
    void Reward02Select();
    /// Reveal hint 1 (offering hint 2) or hint 2, and remember it for the run.
    void Hint01_Open();
    void Hint02_Open();
    void Status(bool isshow);
};
