/*
 * Asks a yes/no question and reports the answer by events, with msg_id linking the answer to its
 * question.
 */
#include "menus/CheckDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void CheckDialog::Show(const std::string& msg, int32_t m_id) {
    msg_id = m_id;
    if (auto* t = Message_Txt.Get()) t->SetText(msg);
    if (auto* b = Base.Get()) b->SetActive(true);
}

void CheckDialog::SelectBtn(int32_t id) {
    // A yes is raised before CloseMsg, so listeners get the answer ahead of DialogClose.
    if (id == 1) Select.Raise(msg_id, 1);
    CloseMsg();
}

void CheckDialog::CloseMsg() {
    // Raised while the panel is still up: a handler that asks IsOpen here can still get true.
    DialogClose.Raise();
    if (auto* b = Base.Get()) b->SetActive(false);
}

bool CheckDialog::IsOpen() const {
    auto* b = Base.Get();
    return b && b->ActiveInHierarchy();
}

void CheckDialog::OnDestroy() {
    // The dialog owns its panel and text.
    if (auto* b = Base.Get()) GetEngine().Destroy(b);
    if (auto* t = Message_Txt.Get()) GetEngine().Destroy(&t->GetObject());
}
