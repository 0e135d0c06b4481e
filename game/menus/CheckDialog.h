#pragma once
// The yes/no confirmation dialog. A controller opens it with a question and a
// message id; the answer arrives through the two class-wide events: Select
// (message id, 1) for a yes, then DialogClose on every close.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class CheckDialog : public engine::Component {
public:
    /// The questions the game asks, by the message id that Show takes and
    /// Select carries back. Handlers match on these numbers; the dialog
    /// itself carries any id unchanged.
    enum Question : int32_t {
        kLeaveCase = 3,      // back to the stage select from a case
        kVerdict = 4,        // the deduction and culprit(s), before the verdict
        kAnswerByVideo = 5,  // watch a video for the answer
        kHintByVideo = 6,    // watch a video for a hint
        kItemByVideo = 7,    // watch a video for an item not yet found
        kQuitGame = 8,       // the title's back key: quit the game
    };

    /// Raised for a yes: the id of the open question, then 1.
    static inline engine::Event<int32_t, int32_t> Select;
    /// Raised every time the dialog closes, whatever the answer.
    static inline engine::Event<> DialogClose;

    engine::Ref<engine::Text> Message_Txt;  // shows the question
    engine::ObjectRef Base;                 // the visible panel
    int32_t msg_id = 0;

    /// Shows `msg` and remembers `m_id`. Replaces an open question.
    void Show(const std::string& msg, int32_t m_id);
    /// The dialog's buttons: 1 is yes, any other value no.
    void SelectBtn(int32_t id);
    /// Closes without an answer (raises DialogClose, hides the panel).
    void CloseMsg();
    bool IsOpen() const;

protected:
    void OnDestroy() override;
};
