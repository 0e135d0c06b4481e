#include "outreach/ContactView.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/web/WebService.h"
#include "outreach/ContactDraft.h"
#include "outreach/UrlEncoder.h"
#include "settings/OutreachSettings.h"

ContactView::ContactView() : LOCALDOMAIN(settings::ContactServer()) {}

void ContactView::Show() {
    if (auto* field = inputField.Get()) field->SetText(ContactDraft::Of(GetEngine()).text);
    if (auto* notice = OKDialog.Get()) notice->SetActive(false);
    GetObject().SetActive(true);
    shown_ = true;
    if (auto* field = inputField.Get()) field->Focus();  // the caret shows where typing goes
}

void ContactView::SelectClose() { GetObject().SetActive(false); }

void ContactView::OnDisable() {
    // Closed, or gone with the title: keep what was written, a composition
    // under way included. Runs before the input's own OnDisable.
    auto* field = inputField.Get();
    if (field && std::exchange(shown_, false)) {
        field->Blur();
        ContactDraft::Of(GetEngine()).text = field->GetText();
    }
    SetSending(false);  // the routine stops with the panel
    CancelPost();       // and so does its transfer: nobody is left to read the answer
}

void ContactView::CancelPost() {
    if (post_ && !post_->Finished())
        if (auto* web = GetEngine().GetService<engine::WebService>()) web->Cancel(post_);
    post_.reset();
}

void ContactView::SelectSend() {
    if (sending_) return;  // one post at a time
    auto* field = inputField.Get();
    if (field) field->Blur();  // what the player sees in the field is what is sent
    if (!field || field->GetText().empty()) {
        ShowNotice(2, kEmptyText);
        return;
    }
    StartRoutine(SendOpinion());
}

void ContactView::DialogClose() {
    if (dialog_id == 1) {
        SelectClose();
        return;
    }
    if (auto* notice = OKDialog.Get()) notice->SetActive(false);
    if (auto* field = inputField.Get()) field->Focus();  // ready to type again
}

void ContactView::SetSending(bool on) {
    if (sending_ == on) return;
    sending_ = on;
    if (auto* button = sendButton.Get()) button->interactable = !on;
    if (auto* label = sendLabel.Get()) {
        if (on) sendCaption_ = std::exchange(label->text, kSending);
        else label->text = sendCaption_;
    }
}

std::string ContactView::BuildForm(const std::string& appName, const std::string& text,
                                   const engine::DeviceInfo& device) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"app_name", &appName},
        {"opinion_text", &text},
        {"device_name", &device.deviceModel},
        {"device_os", &device.osDescription},
        {"app_version", &device.appVersion},  // sent empty when there is none
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += UrlEncoder::Encode(name);
        body += '=';
        body += UrlEncoder::Encode(*value);
    }
    return body;
}

engine::Routine ContactView::SendOpinion() {
    // Everything is read now, as the tap happened.
    engine::Engine& engine = GetEngine();
    const engine::DeviceInfo device = engine.GetPlatform().Device();
    const std::string text = inputField ? inputField->GetText() : std::string();
    if (auto* web = engine.GetService<engine::WebService>())
        post_ = web->PostForm(LOCALDOMAIN + kSendPath, BuildForm(AppName, text, device));
    const std::shared_ptr<const engine::WebPost> post = post_;
    SetSending(post != nullptr);
    // A timed look rather than one every frame, so that the frame loop may
    // sleep while a server takes its time. The limit is ours, whatever the
    // transport's own: a post still going after it is cancelled.
    const int64_t giveUpNs = engine.TimeNs() + static_cast<int64_t>(kSendTimeLimitSeconds * 1e9);
    while (post && !post->Finished() && engine.TimeNs() < giveUpNs) co_await engine::WaitSeconds{kPollSeconds};
    SetSending(false);
    const bool timedOut = post && !post->Finished();
    CancelPost();

    if (!post || !post->Succeeded()) {
        engine::Log::Debug(!post ? "no web service to send the contact form"
                           : !timedOut ? post->Error()
                                       : "contact form: no answer within the time limit");
        ShowNotice(2, kNetworkError);
        co_await engine::NextFrame{};
        co_return;
    }
    ContactDraft::Of(engine).text.clear();
    if (auto* field = inputField.Get()) field->SetText("");
    ShowNotice(1, kSent);
}

void ContactView::ShowNotice(int32_t id, const char* message) {
    dialog_id = id;
    if (auto* t = OKDialog_txt.Get()) t->SetText(message);
    if (auto* notice = OKDialog.Get()) notice->SetActive(true);
}
