#pragma once
// The culprit panel: the suspects as cards, each opening its statement with
// a choose button. Stage 40 names two culprits: its cards add a suspect to
// the chosen list, or take one back ("この人物を外す") when it is already in it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/StageData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "investigation/Yougisha_Detail.h"

class SuiriView02 : public engine::Component {
public:
    /// What Select carries.
    enum Choice : int32_t { kToVerdict = 1, kHint = 2 };
    /// Raised with the player's Choice.
    static inline engine::Event<int32_t> Select;

    // ---- wired in the template ----
    engine::ObjectRef view01;  // layout for three suspects
    engine::ObjectRef view02;  // layout for four (extended stages)
    std::vector<engine::Ref<engine::Image>> yougi, yougi2;         // pictures
    std::vector<engine::Ref<engine::Image>> yougiBtns, yougiBtns2; // button backgrounds
    std::vector<engine::Ref<engine::Text>> youginames, youginames2;
    engine::Ref<Yougisha_Detail> detail;  // the panel's own card; its choose button calls YougishaKettei
    engine::ObjectRef nextBtn;
    engine::ObjectRef infoBtn;            // not used by the panel
    engine::Color blue{0, 0, 1, 1};       // background of a chosen suspect (the template wires the palette's)
    engine::Color white{1, 1, 1, 1};      // background of the others
    // The rule made plain on the panel. The template writes the lines for
    // one culprit and for two; the case's rules pick them (Awake).
    engine::Ref<engine::Text> heading_txt;
    std::string heading_one, heading_two;  // the card's heading
    engine::Ref<engine::Text> rule_txt;    // the how-to line; says why a third choice is refused
    std::string rule_one, rule_two;        // the how-to line
    std::string rule_text;                 // the how-to line of this case, picked from the two
    engine::Color rule_color{0, 0, 0, 1};  // and colour
    engine::Color refuse_color{1, 0, 0, 1};
    engine::Ref<engine::Text> count_txt;   // two culprits: how many are chosen ("1/2"); hidden otherwise
    /// Said when a third culprit is chosen: a verdict with three is always wrong.
    static constexpr const char* kThirdRefused = "選べるのは2人まで。先に1人の選択を解除してください";

    // ---- state ----
    bool isLoading = false;               // true once the slots have been filled
    int32_t select_kouho = 0;             // the suspect last decided on, 1-based; 0 before any
    int32_t select_kouho_pre = 0;         // the suspect whose card is open
    std::vector<int32_t> select_kouhos;   // stage 40: the chosen culprits, in the order chosen
    std::vector<YougishaData> y_datas;
    bool isKaijo = false;                 // stage 40: the open card takes its suspect back

    /// Starts a new choice list, fills the slots (the first time in the
    /// scene) and shows the panel.
    void SetData(const std::vector<YougishaData>& yougishas);
    /// Suspect button `id` (1 to the count): opens that suspect's card;
    /// other numbers are ignored.
    void SelectKouho(int32_t id);
    void ShowYougiInfo(int32_t id, bool isKettei);
    /// The card's choose button: decides on the open suspect.
    void YougishaKettei();
    /// The next button: raises Select with kToVerdict.
    void SelectSuiri();
    /// The hint button: raises Select with kHint.
    void SelectHint();
    int32_t GetKouhoId() const { return select_kouho; }
    const std::vector<int32_t>& GetKouhoIds() const { return select_kouhos; }
    void Status(bool isshow);

protected:
    /// Puts up the heading, the how-to line and the count that the case's
    /// rules call for (the panel is made once the case is known).
    void Awake() override;
};
