#pragma once
// The case-closed panel: records the clear, resets the stage's evidence and
// suspect progress, and leads through its pages: the first view (the case
// stamped solved), the explanation (解説), the culprit's motive (犯行動機) and
// the final page with the ways on. On the final page of cases 10 and 30 it
// asks the store's in-app review service for a review card.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

class ClearView : public engine::Component {
public:
    /// What Select carries.
    enum Choice : int32_t { kStageSelect = 1, kNextStage = 2 };
    /// Raised with the player's Choice on the final page.
    static inline engine::Event<int32_t> Select;
    /// The text pages and the final page, as view_type holds them.
    enum Page : int32_t { kNoPage = 0, kMotivePage = 1, kExplanationPage = 2, kFinalPage = 3 };

    // ---- wired in the template ----
    engine::ObjectRef firstView;                  // the first view of a closed case
    engine::ObjectRef doukiView;                  // the text page (explanation and motive)
    engine::Ref<engine::Text> doukiView_name;     // its heading
    engine::Ref<engine::Image> doukiView_img;     // the culprit's picture
    engine::Ref<engine::Text> doukiView_text;     // its body
    engine::ObjectRef doukiView_next, doukiView_prev;
    engine::Ref<engine::Text> doukiView_next_txt, doukiView_prev_txt;
    engine::ObjectRef clearView;                  // the final page
    engine::Ref<engine::ScrollView> clearView_scroll;  // the text page's scrolling area
    engine::ObjectRef clearView_ok;               // shown by AllClear()
    engine::ObjectRef clearView_next, clearView_stageselect;  // layout only

    // ---- state ----
    std::string hannin_name;  // the culprit's name as handed in
    std::string douki;        // the motive text
    std::string kaisetu;      // the explanation text
    std::string stagetitle;   // used by the share text
    int32_t view_type = kNoPage;  // the Page on screen; kNoPage before the text pages

    /// Opens the panel on its first view for culprit `n` (number `h_id`,
    /// 1-based) with motive `d` and explanation `k`, and records the clear.
    void SetData(const std::string& n, const std::string& d, const std::string& k, int32_t h_id);
    void GoFirst();
    /// The explanation page, from the first view.
    void GoSecond();
    void GoKaisetsu();
    void GoTaiho();
    void GoClearView();
    /// The text page's forward and back buttons.
    void TapNext();
    void TapPrev();
    /// The final page's ways out. The first one taken wins: the others are
    /// ignored from then on, since the title's way has no cover to catch
    /// taps during its 0.5 s.
    void TapStageSelect();
    void TapNextStage();
    void GoTitle();
    void TapShare();
    void AllClear();
    void SetTitle(const std::string& s) { stagetitle = s; }
    void ShowReviewRequest();
    /// Starts the review routine on this panel, unless the game runs inside
    /// the desktop editor. The routine ends with the panel.
    void RequestReview();
    void Status(bool isshow);

private:
    /// True once, for the first way out taken.
    bool TakeExit();
    bool exitTaken_ = false;
    static engine::Routine RequestReviewAndroid(ClearView* self);
    void TextPage(int32_t type, const char* heading, const std::string& body);
};
