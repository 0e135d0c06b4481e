#include "outreach/ContactView.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/web/WebService.h"
#include "outreach/UrlEncoder.h"
#include "settings/OutreachSettings.h"

ContactView::ContactView() : LOCALDOMAIN(settings::ContactServer()) {}

void ContactView::Show() {
    if (auto* field = inputField.Get()) field->SetText("");
    if (auto* notice = OKDialog.Get()) notice->SetActive(false);
    GetObject().SetActive(true);
}

void ContactView::SelectClose() { GetObject().SetActive(false); }

void ContactView::SelectSend() {
    auto* field = inputField.Get();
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
    // Everything is read now, as the tap happened; the post then belongs to
    // the web layer, which keeps it going even if this panel hides.
    engine::Engine& engine = GetEngine();
    const engine::DeviceInfo device = engine.GetPlatform().Device();
    const std::string text = inputField ? inputField->GetText() : std::string();
    std::shared_ptr<const engine::WebPost> post;
    if (auto* web = engine.GetService<engine::WebService>())
        post = web->PostForm(LOCALDOMAIN + kSendPath, BuildForm(AppName, text, device));
    // A timed look rather than one every frame, so that the frame loop may
    // sleep while a server takes its time (there is no time limit).
    while (post && !post->Finished()) co_await engine::WaitSeconds{kPollSeconds};

    // Two sends may end close together and be seen here out of order: the
    // notice is the one of the answer that came last.
    if (post) {
        if (post->FinishOrder() < shownAnswer_) co_return;
        shownAnswer_ = post->FinishOrder();
    }
    if (!post || !post->Succeeded()) {
        engine::Log::Debug(post ? post->Error() : "no web service to send the contact form");
        ShowNotice(2, kNetworkError);
        co_await engine::NextFrame{};
        co_return;
    }
    ShowNotice(1, kSent);
}

void ContactView::ShowNotice(int32_t id, const char* message) {
    dialog_id = id;
    if (auto* t = OKDialog_txt.Get()) t->SetText(message);
    if (auto* notice = OKDialog.Get()) notice->SetActive(true);
}
