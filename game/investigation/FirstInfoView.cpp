/*
 * Puts the outline into its text before switching the panel on; opening is silent, closing sounds.
 */
#include "investigation/FirstInfoView.h"

#include "engine/core/Object.h"
#include "investigation/PanelSound.h"

void FirstInfoView::Init(const std::string& t) {
    if (auto* text = txt.Get()) text->SetText(t);
    Status(true);
}

void FirstInfoView::Status(bool isshow) {
    if (!isshow) PlayTap();
    GetObject().SetActive(isshow);
}
