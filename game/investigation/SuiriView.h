#pragma once
// The question panel: the case's deduction question with three candidate
// answers. The chosen candidate takes the chosen colour with white text; the next button
// appears once a candidate is chosen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SuiriView : public engine::Component {
public:
    /// What Select carries.
    enum Choice : int32_t { kToCulprits = 1, kHint = 2 };
    /// Raised with the player's Choice.
    static inline engine::Event<int32_t> Select;

    // ---- wired in the template ----
    engine::Ref<engine::Text> question;
    std::vector<engine::Ref<engine::Text>> kouho;      // candidate texts, one per button
    std::vector<engine::Ref<engine::Image>> kouhoBtns; // candidate button backgrounds
    engine::ObjectRef nextBtn;
    engine::Color red{1, 0, 0, 1};    // background of the chosen candidate (the template wires the palette's)
    engine::Color white{1, 1, 1, 1};  // background of the others

    // ---- state ----
    bool isLoading = false;    // true once the panel has been filled
    int32_t select_kouho = 0;  // chosen candidate, 1-based; 0 before any choice

    /// Fills the panel (the first time in the scene) with question `q` and
    /// candidates `d`, then shows it.
    void SetData(const std::string& q, const std::vector<std::string>& d);
    /// Candidate button `id` (1-based): marks the choice; other numbers are ignored.
    void SelectKouho(int32_t id);
    /// The next button: raises Select with kToCulprits.
    void SelectSuiri();
    /// The hint button: raises Select with kHint.
    void SelectHint();
    int32_t GetKouhoId() const { return select_kouho; }
    void Status(bool isshow);
};
