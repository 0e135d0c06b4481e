#pragma once
// The suspect list: three suspects, or four in the extended stages, each
// opening its card.
#include <cstdint>
#include <vector>

#include "data/StageData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "investigation/Yougisha_Detail.h"

class YougishaView : public engine::Component {
public:
    /// What Select carries (the value is shared with the other panels' hint choice).
    enum Choice : int32_t { kHint = 2 };
    /// Raised with the player's Choice.
    static inline engine::Event<int32_t> Select;

    engine::ObjectRef view01;  // layout for three suspects
    engine::ObjectRef view02;  // layout for four (extended stages)
    std::vector<engine::Ref<engine::Image>> yougi, yougi2;         // pictures
    std::vector<engine::Ref<engine::Image>> yougiBtns, yougiBtns2; // button backgrounds
    std::vector<engine::Ref<engine::Text>> youginames, youginames2;
    engine::Ref<Yougisha_Detail> detail;
    engine::ObjectRef infoBtn;
    engine::Color white{1, 1, 1, 1};
    bool isLoading = false;
    int32_t select_kouho = 0;
    std::vector<YougishaData> y_datas;

    /// Fills the slots (the first time in the scene) and shows the list.
    void SetData(const std::vector<YougishaData>& yougishas);
    /// Suspect button `id` (1 to the count); other numbers are ignored.
    void SelectKouho(int32_t id);
    void ShowYougiInfo();
    /// The list's hint button.
    void SelectHint();
    void Status(bool isshow);
};
