#pragma once
// The contact form of the title scene: the player writes a message, the
// game posts it with the game's name and version and the device's model and
// operating system to the maker's contact server, and reports the outcome
// in a one-button notice inside the panel. No sound, no confirmation dialog.
//
// Lives on the panel object itself; hiding the panel stops a send under way
// (the post still goes out, but nothing is shown for it).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class InputField;
class Text;
struct DeviceInfo;
}  // namespace engine

class ContactView : public engine::Component {
public:
    static constexpr const char* kEmptyText = "お問い合わせ内容を\n入力してください。";
    static constexpr const char* kNetworkError = "ネットワークエラーです。\nネットワーク環境を\n確認してください。";
    static constexpr const char* kSent = "お問い合わせを送信しました。";
    /// Appended to LOCALDOMAIN.
    static constexpr const char* kSendPath = "/contact/send.php";

    engine::ObjectRef OKDialog;                // the one-button notice inside the panel
    engine::Ref<engine::InputField> inputField;  // where the player types the message
    engine::Ref<engine::Text> OKDialog_txt;    // the notice's message
    /// What closing the notice does: 1 after a successful send (close the
    /// form), 2 after a problem (back to the form); 0 until the first notice.
    int32_t dialog_id = 0;
    std::string AppName = "Zelvantis";         // the game's name as sent
    /// Base address of the contact server (scheme and host, no trailing slash).
    std::string LOCALDOMAIN;

    ContactView();

    /// Empties the input, hides the notice and shows the panel.
    void Show();
    /// Hides the panel (which stops any send under way).
    void SelectClose();
    /// The send button: refuses an empty text with a notice, else starts SendOpinion.
    void SelectSend();
    /// The notice's button: closes the form after a success, else hides
    /// the notice and leaves the text in the input.
    void DialogClose();
    /// The send routine: posts the form and shows the outcome when the post
    /// has ended, unless the panel was hidden first.
    engine::Routine SendOpinion();

    /// The form body: app_name, opinion_text, device_name, device_os and
    /// app_version, in this order, each name=value URL-encoded, joined by "&".
    static std::string BuildForm(const std::string& appName, const std::string& text,
                                 const engine::DeviceInfo& device);

private:
    /// How often the send routine looks whether its post has ended (seconds).
    static constexpr float kPollSeconds = 0.05f;
    void ShowNotice(int32_t id, const char* message);
    uint64_t shownAnswer_ = 0;  // FinishOrder of the answer whose notice was shown last
};
