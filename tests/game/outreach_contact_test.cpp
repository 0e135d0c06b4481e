// The contact form's panel and the parts of ContactView that need no
// server: the layout, typing Japanese through the IME, the refusal of an
// empty text and the failure when no web service is plugged in. Posts to a
// real server are in tests/threads/web_contact_test.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/backends/headless/Harness.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/web/WebService.h"
#include "outreach/ContactView.h"
#include "outreach/UrlEncoder.h"
#include "panels/ContactPanel.h"
#include "ui/Builder.h"
#include "ui/Style.h"

using engine::Object;

namespace {

// Keeps its posts pending until the test ends them, in any order.
class ScriptedWeb : public engine::WebService {
public:
    std::vector<std::shared_ptr<engine::WebPost>> posts;
    // Filled in step with posts: bodies[i] is the form text sent with posts[i].
    std::vector<std::string> bodies;
    // Hands out an unfinished post and keeps a share in it, so a test can still answer it after
    // the view has let go. The address is ignored.
    std::shared_ptr<const engine::WebPost> PostForm(const std::string&, std::string body) override {
        posts.push_back(std::make_shared<engine::WebPost>());
        bodies.push_back(std::move(body));
        return posts.back();
    }
    void Answer(size_t i, int status) { Finish(*posts.at(i), status, ""); }
    // Kept only to compare identities; posts holds the objects alive. Cancel just records the call
    // and leaves the post unfinished, so a test can still send a late answer to a cancelled one.
    std::vector<const engine::WebPost*> cancelled;
    void Cancel(const std::shared_ptr<const engine::WebPost>& post) override { cancelled.push_back(post.get()); }
};

class ContactPanelTest : public ::testing::Test {
protected:
    engine::Harness h;
    test::LogCapture log;
    // Not owned: the view belongs to the object tree under the canvas. A test that destroys the
    // panel has to set this again before using it.
    ContactView* view = nullptr;

    // Plugs in no web service. Tests that post add a ScriptedWeb themselves, and the test of the
    // missing service relies on this default.
    void SetUp() override {
        Object* canvas = ui::MakeCanvas(h.engine, "Canvas");
        view = BuildContactPanel(canvas)->GetComponent<ContactView>();
        h.RunFrames(1);
    }
    std::string Typed() const { return view->inputField->GetText(); }
    // Looks at the parents too, so a notice inside a closed form does not count as shown.
    bool NoticeShown() const { return view->OKDialog->ActiveInHierarchy(); }
    std::string Notice() const { return view->OKDialog_txt->text; }
    std::string Shown(const char* path) const {
        Object* t = h.Find(path);
        // A path that finds nothing yields a text that makes the comparison fail readably instead
        // of reading through a null pointer.
        return t ? t->GetComponent<engine::Text>()->text : "(missing)";
    }
};

TEST_F(ContactPanelTest, StartsHiddenAndShowOpensItEmptyWithTouchSizedButtons) {
    // Stops the test here if a field is unset, since the lines below read through these pointers.
    ASSERT_TRUE(view->OKDialog && view->inputField && view->OKDialog_txt) << "fields wired";
    EXPECT_FALSE(view->GetObject().ActiveSelf());
    EXPECT_EQ(view->AppName, "Zelvantis");
    EXPECT_EQ(view->LOCALDOMAIN, "https://contact.zelvantis.jp");

    view->Show();
    h.RunFrames(1);
    EXPECT_TRUE(view->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(view->inputField->multiline);
    EXPECT_TRUE(h.Find("Canvas/ContactView/Card/Input/Placeholder")->ActiveSelf());
    for (const char* button : {"Canvas/ContactView/Card/Send", "Canvas/ContactView/Card/Close"})
        EXPECT_GE(h.Find(button)->GetComponent<engine::RectTransform>()->Size().y, style::MinTouch) << button;

    // The field is empty, so this brings up the refusal without needing a web service.
    view->SelectSend();  // the notice, to measure its button
    h.RunFrames(1);
    EXPECT_GE(h.Find("Canvas/ContactView/OKDialog/Card/Ok")->GetComponent<engine::RectTransform>()->Size().y,
              style::MinTouch);
}

TEST_F(ContactPanelTest, JapaneseComesThroughTheImeWithTheCompositionShownAndLineBreaksKept) {
    view->Show();
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Input"));
    EXPECT_TRUE(h.platform.TextInputActive());

    h.platform.TypeText("犯人が");
    // The field is multiline, so Enter adds a line break to the text instead of ending the input.
    h.platform.PressKey(static_cast<int>(engine::EditKey::Enter));
    h.platform.Compose("わからない");
    h.RunFrames(1);
    EXPECT_EQ(Typed(), "犯人が\n") << "the composition is not text yet";
    EXPECT_EQ(Shown("Canvas/ContactView/Card/Input/Text"), "犯人が\nわからない") << "but it is shown";
    EXPECT_FALSE(h.Find("Canvas/ContactView/Card/Input/Placeholder")->ActiveSelf());

    // Committing replaces the composition and does not follow it: わからない gives way to 分からない。, while
    // the first line stays.
    h.platform.TypeText("分からない。");
    h.RunFrames(1);
    EXPECT_EQ(Typed(), "犯人が\n分からない。");
    EXPECT_EQ(Shown("Canvas/ContactView/Card/Input/Text"), "犯人が\n分からない。");

    h.platform.Compose("ひんと");
    h.RunFrames(1);
    // Leaves a picture of the panel with a composition under way. Only the writing of the file is
    // checked, not the image.
    ASSERT_TRUE(h.platform.Screenshot(::testing::TempDir() + "contact_panel.png"));
}

TEST_F(ContactPanelTest, AnEmptyTextIsRefusedWithANoticeAndNothingIsPosted) {
    auto& web = h.engine.SetService(std::make_unique<ScriptedWeb>());
    view->Show();
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    EXPECT_TRUE(web.posts.empty());
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Notice(), "お問い合わせ内容を\n入力してください。");
    // 2 marks a notice whose Ok leads back to the form with its text kept. A successful send sets
    // 1 instead, as the draft test below shows.
    EXPECT_EQ(view->dialog_id, 2);

    ASSERT_TRUE(h.Tap("Canvas/ContactView/OKDialog/Card/Ok"));
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(view->GetObject().ActiveSelf()) << "back to the form";

    // A line break alone is not empty: it is posted.
    view->inputField->SetText("\n");
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    EXPECT_EQ(web.posts.size(), 1u);
}

TEST_F(ContactPanelTest, WithoutAWebServiceASendFailsAndKeepsTheText) {
    view->Show();
    view->inputField->SetText("音が出ません");
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    // No time is run after the tap: without a service the send fails at once and does not sit out
    // the 30 s wait.
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Notice(), "ネットワークエラーです。\nネットワーク環境を\n確認してください。");
    EXPECT_EQ(view->dialog_id, 2);
    EXPECT_FALSE(log.debug.empty()) << "the reason goes to the debug log";

    ASSERT_TRUE(h.Tap("Canvas/ContactView/OKDialog/Card/Ok"));
    EXPECT_TRUE(view->GetObject().ActiveSelf());
    EXPECT_EQ(Typed(), "音が出ません");

    // The field has the focus again: typing goes on at once.
    EXPECT_TRUE(h.platform.TextInputActive());
    h.platform.TypeText("。");
    h.RunFrames(1);
    EXPECT_EQ(Typed(), "音が出ません。");
}

TEST_F(ContactPanelTest, ASendShowsItIsUnderWayRefusesASecondTapAndGivesUpAfter30Seconds) {
    auto& web = h.engine.SetService(std::make_unique<ScriptedWeb>());
    view->Show();
    view->inputField->SetText("返事が来ない");
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    EXPECT_TRUE(view->Sending());
    EXPECT_EQ(Shown("Canvas/ContactView/Card/Send/Label"), "送信中…");
    // The button still takes the tap while sending; the refusal shows in the count of posts
    // staying at 1.
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    EXPECT_EQ(web.posts.size(), 1u) << "one post at a time";

    // 29.9 s and then 0.2 s more make 30.1 s, so the two checks stand just before and just after
    // the limit.
    h.RunSeconds(29.9);
    EXPECT_FALSE(NoticeShown()) << "still waiting";
    h.RunSeconds(0.2);
    ASSERT_TRUE(NoticeShown()) << "no answer in 30 s";
    EXPECT_EQ(Notice(), "ネットワークエラーです。\nネットワーク環境を\n確認してください。");
    EXPECT_EQ(view->dialog_id, 2);
    EXPECT_FALSE(view->Sending());
    EXPECT_EQ(Shown("Canvas/ContactView/Card/Send/Label"), "送信する");
    EXPECT_EQ(Typed(), "返事が来ない");
    ASSERT_EQ(web.cancelled.size(), 1u) << "the transfer ends with the wait";
    EXPECT_EQ(web.cancelled[0], web.posts[0].get());

    web.Answer(0, 200);  // too late: nothing changes
    // Gives the view time to react if it were still watching the old post; a 200 taken up now
    // would turn dialog_id into 1.
    h.RunSeconds(0.5);
    EXPECT_EQ(view->dialog_id, 2);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/OKDialog/Card/Ok"));
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    EXPECT_EQ(web.posts.size(), 2u) << "a new try after the notice";
}

TEST_F(ContactPanelTest, ClosingTheFormWhileSendingEndsTheTransferAndKeepsTheText) {
    auto& web = h.engine.SetService(std::make_unique<ScriptedWeb>());
    view->Show();
    view->inputField->SetText("途中で閉じる");
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    ASSERT_EQ(web.posts.size(), 1u);
    view->SelectClose();
    h.RunFrames(1);
    // Closing has to cancel the post. Otherwise the transfer would run on behind a closed form.
    ASSERT_EQ(web.cancelled.size(), 1u);
    EXPECT_EQ(web.cancelled[0], web.posts[0].get());
    view->Show();
    h.RunFrames(1);
    EXPECT_EQ(Typed(), "途中で閉じる");
    EXPECT_FALSE(view->Sending());
}

TEST_F(ContactPanelTest, SendingWhileComposingSendsWhatTheFieldShows) {
    auto& web = h.engine.SetService(std::make_unique<ScriptedWeb>());
    view->Show();
    h.RunFrames(1);
    // No tap on the field is needed: Show has already given it the focus.
    h.platform.TypeText("犯人は");
    h.platform.Compose("しつじです", 0, 2);
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    ASSERT_EQ(web.bodies.size(), 1u);
    // The closing & pins the end of the value, so a missing composition, or one sent twice, does
    // not match.
    EXPECT_NE(web.bodies[0].find("opinion_text=" + UrlEncoder::Encode("犯人はしつじです") + "&"), std::string::npos)
        << web.bodies[0];
}

TEST_F(ContactPanelTest, TheDraftIsKeptForTheRunUntilItIsSent) {
    auto& web = h.engine.SetService(std::make_unique<ScriptedWeb>());
    view->Show();
    view->SelectSend();  // empty: notice with dialog_id 2
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/OKDialog/Card/Ok"));
    // Typed without tapping the field, as Ok on the notice gave the focus back.
    h.platform.TypeText("途中まで");
    h.platform.Compose("かいた", 0, 3);
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Close"));
    EXPECT_FALSE(view->GetObject().ActiveSelf());

    view->Show();
    h.RunFrames(1);
    EXPECT_EQ(Typed(), "途中までかいた") << "the composition under way is kept too";
    EXPECT_FALSE(NoticeShown());
    // Still the 2 from the empty send at the start: closing and showing the form do not reset it.
    EXPECT_EQ(view->dialog_id, 2);

    // The title is built again after a case: its new form has the draft.
    view->SelectClose();
    h.engine.Destroy(h.Find("Canvas/ContactView"));
    // Lets the destruction finish before the new panel is built under the same path, so later
    // lookups cannot meet the old one. Until the next line sets it, view must not be used.
    h.RunFrames(1);
    view = BuildContactPanel(h.Find("Canvas"))->GetComponent<ContactView>();
    view->Show();
    h.RunFrames(1);
    // This form is a new object, so the draft has to be kept outside the view that was destroyed.
    EXPECT_EQ(Typed(), "途中までかいた");

    // Sent: the next form starts empty.
    ASSERT_TRUE(h.Tap("Canvas/ContactView/Card/Send"));
    // Index 0 is right although Send was used before: the empty text at the start was refused and
    // made no post.
    web.Answer(0, 200);
    h.RunSeconds(0.2);
    ASSERT_EQ(view->dialog_id, 1);
    ASSERT_TRUE(h.Tap("Canvas/ContactView/OKDialog/Card/Ok"));
    view->Show();
    h.RunFrames(1);
    EXPECT_EQ(Typed(), "");
}

}  // namespace
