#pragma once
// The contact form of the title scene: the player writes a message, the
// game posts it with the game's name and version and the device's model and
// operating system to the maker's contact server, and reports the outcome
// in a one-button notice inside the panel. No sound, no confirmation dialog.
//
// Lives on the panel object itself; hiding the panel ends a send under way
// (its transfer is cancelled, the text kept as the draft). One send at a
// time: while it is under way the send button says so and takes no taps,
// and a send with no answer after kSendTimeLimitSeconds ends as a failure.
// What the player wrote is kept for the run until it has been sent.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class InputField;
class Text;
struct DeviceInfo;
class WebPost;
}  // namespace engine

class ContactView : public engine::Component {
public:
    static constexpr const char* kEmptyText = "お問い合わせ内容を\n入力してください。";
    static constexpr const char* kNetworkError = "ネットワークエラーです。\nネットワーク環境を\n確認してください。";
    static constexpr const char* kSent = "お問い合わせを送信しました。";
    /// The send button's caption while a send is under way.
    static constexpr const char* kSending = "送信中…";
    /// A send with no answer by then ends with the network-error notice.
    static constexpr double kSendTimeLimitSeconds = 30;
    /// Appended to LOCALDOMAIN.
    static constexpr const char* kSendPath = "/contact/send.php";

    engine::ObjectRef OKDialog;                // the one-button notice inside the panel
    engine::Ref<engine::InputField> inputField;  // where the player types the message
    engine::Ref<engine::Text> OKDialog_txt;    // the notice's message
    engine::Ref<engine::Button> sendButton;    // refuses taps while a send is under way
    engine::Ref<engine::Text> sendLabel;       // its caption, kSending meanwhile
    /// What closing the notice does: 1 after a successful send (close the
    /// form), 2 after a problem (back to the form); 0 until the first notice.
    int32_t dialog_id = 0;
    std::string AppName = "Zelvantis";         // the game's name as sent
    /// Base address of the contact server (scheme and host, no trailing slash).
    std::string LOCALDOMAIN;

    ContactView();

    /// Puts the run's unsent draft (empty at first) into the input, hides
    /// the notice, shows the panel and gives the input the focus.
    void Show();
    /// Hides the panel (which stops any send under way); the text stays as the draft.
    void SelectClose();
    /// The send button: does nothing while a send is under way; a
    /// composition under way becomes text; refuses an empty text with a
    /// notice, else starts SendOpinion.
    void SelectSend();
    /// The notice's button: closes the form after a success, else hides
    /// the notice and gives the focus back to the input, text unchanged.
    void DialogClose();
    /// The send routine: posts the form and shows the outcome when the post
    /// has ended or the time limit passed, unless the panel was hidden first.
    /// A success empties the input and the draft.
    engine::Routine SendOpinion();
    bool Sending() const { return sending_; }

    /// The form body: app_name, opinion_text, device_name, device_os and
    /// app_version, in this order, each name=value URL-encoded, joined by "&".
    static std::string BuildForm(const std::string& appName, const std::string& text,
                                 const engine::DeviceInfo& device);

protected:
    void OnDisable() override;

private:
    /// How often the send routine looks whether its post has ended (seconds).
    static constexpr float kPollSeconds = 0.05f;
    void ShowNotice(int32_t id, const char* message);
    void SetSending(bool on);
    void CancelPost();
    std::shared_ptr<const engine::WebPost> post_;  // the send under way, if any
    bool sending_ = false;
    bool shown_ = false;       // opened by Show: its text is the draft when it closes
    std::string sendCaption_;  // the send button's own caption, put back after a send
};
