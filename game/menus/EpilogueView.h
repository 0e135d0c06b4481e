#pragma once
// The epilogue: the narration that closes the forty files, a page at a time
// (title and pages from the compiled-in table). Each page fades in quietly;
// the forward button (or a tap on the page) turns it, and on the last page
// the same button closes the epilogue.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class EpilogueView : public engine::Component {
public:
    // Wired by the template.
    engine::Ref<engine::Text> title_txt;  // the epilogue's title
    engine::Ref<engine::Text> page_txt;   // the narration of the page on screen
    engine::Ref<engine::Text> count_txt;  // "2 / 5"
    engine::Ref<engine::Text> next_txt;   // the forward button's label
    engine::ObjectRef prev_btn;           // hidden on the first page
    engine::Ref<engine::CanvasGroup> page_fade;  // the page's text block, faded in on each turn

    /// Shows the epilogue from its first page. `onClosed` is kept until the
    /// epilogue closes and then runs once (it must hold only handles, not
    /// pointers, to what it touches). Opening again replaces it.
    void Open(std::function<void()> onClosed = {});
    /// Plays "tap0"; turns to the next page, or closes on the last one.
    void TapNext();
    /// Plays "tap0"; turns back a page (nothing on the first one).
    void TapPrev();
    /// Hides the epilogue and runs the `onClosed` of its opening. Nothing
    /// when it is not open.
    void Close();

    bool IsOpen() const;
    /// The page on screen, 0-based.
    int Page() const { return page_; }
    int PageCount() const;

protected:
    void Update(float dt) override;

private:
    void ShowPage(int page);
    int page_ = 0;
    float fade_ = 1e9f;  // seconds into the page's fade-in (done once past its length)
    std::function<void()> onClosed_;
};
