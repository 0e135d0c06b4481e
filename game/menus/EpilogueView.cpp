/*
 * Turns through a compiled-in text one page at a time. Opening and both taps lead to ShowPage(),
 * which sets the page index, rewrites the texts and restarts the fade that Update() then advances
 * each frame. The closing callback is held from Open() until Close() takes it out and runs it.
 */
#include "menus/EpilogueView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/SEConst.h"
#include "audio/SoundControl.h"
#include "data/StageTable.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFadeSeconds = 0.45f;  // a quiet turn: long enough to notice, short enough not to wait for
constexpr float kRise = 18;            // canvas units the page text rises as it fades in

void PlayTap() {
    if (auto* s = SoundControl::Instance()) s->playSE(SEConst::tap);
}

}  // namespace

// A count of 0 is allowed for: ShowPage() then puts up an empty text instead of reading the table.
int EpilogueView::PageCount() const { return std::clamp(stage_table::kEnding.pageCount, 0, 5); }

bool EpilogueView::IsOpen() const { return GetObject().ActiveInHierarchy(); }

void EpilogueView::Open(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    if (auto* t = title_txt.Get()) t->SetText(std::string(stage_table::kEnding.title));
    GetObject().SetActive(true);
    ShowPage(0);
}

void EpilogueView::TapNext() {
    PlayTap();
    if (!IsOpen()) return;
    if (page_ + 1 < PageCount()) ShowPage(page_ + 1);
    else Close();
}

void EpilogueView::TapPrev() {
    PlayTap();
    if (IsOpen() && page_ > 0) ShowPage(page_ - 1);
}

void EpilogueView::Close() {
    if (!IsOpen()) return;
    GetObject().SetActive(false);
    // Taken out first: what it runs may open the epilogue again.
    auto closed = std::exchange(onClosed_, {});
    if (closed) closed();
}

void EpilogueView::ShowPage(int page) {
    const int count = PageCount();
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; hence the max with 0.
    page_ = std::clamp(page, 0, std::max(count - 1, 0));
    // With 5 pages, page_ 4 is the last (4 + 1 >= 5). An empty table counts as last too, so the
    // button offers to close, as TapNext() does.
    const bool last = page_ + 1 >= count;
    if (auto* t = page_txt.Get()) t->SetText(count ? std::string(stage_table::kEnding.pages[page_]) : std::string());
    if (auto* t = count_txt.Get()) t->SetText(std::to_string(page_ + 1) + " / " + std::to_string(count));
    if (auto* t = next_txt.Get()) t->SetText(last ? "閉じる" : "次へ");
    if (engine::Object* p = prev_btn.Get()) p->SetActive(page_ > 0);
    fade_ = 0;
    // Applies the start of the fade at once, alpha 0 and an offset of 18, so the new text is not
    // drawn at the old page's opacity.
    Update(0);
}

void EpilogueView::Update(float dt) {
    auto* group = page_fade.Get();
    if (!group || fade_ >= kFadeSeconds) return;
    fade_ = std::min(fade_ + dt, kFadeSeconds);
    const float t = fade_ / kFadeSeconds;
    // Half way, t = 0.5 gives 1 - 0.25 = 0.75: alpha 0.75 with 4.5 units still to rise.
    const float eased = 1 - (1 - t) * (1 - t);  // eases out: the page settles
    group->alpha = eased;
    group->GetObject().localPosition.y = kRise * (1 - eased);
}
