/*
 * Builds the contact form's object tree and connects it in both directions: the buttons call
 * methods of the ContactView on the root, and the view gets pointers to the parts it works with.
 * The view is created first because the button callbacks need it, while its pointers are filled at
 * the end, once the parts exist. The form and its notice are separate branches under the root,
 * each with a veil and a card.
 */
#include "panels/ContactPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outreach/ContactView.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace {

using engine::Object;

constexpr engine::Color kInputFace = engine::Color::Hex(0xfbf8f0);  // writing paper, lighter than the card
constexpr engine::Color kPlaceholderText = engine::Color::Hex(0x8a8272);
constexpr float kButtonHeight = 100;  // above the 88-unit touch minimum

/// The multi-line input with its text and placeholder, inset in its frame.
engine::InputField& MakeInput(Object* card) {
    Object* frame = ui::MakePanel(card, "Input", kInputFace, 16);
    // Insets measured against the card's other rows: 196 starts the frame 20 units below the lead,
    // which ends at 176, and 184 at the bottom leaves 40 units above the buttons (44 margin + 100
    // height).
    ui::Rect(frame).Stretch({0, 0}, {1, 1}, {36, 196}, {-36, -184});
    auto& field = frame->AddComponent<engine::InputField>();
    field.multiline = true;
    field.characterLimit = 1000;
    field.caretColor = style::InkText;

    Object* text = ui::MakeLabel(frame, "Text", "", style::BodySize, style::InkText);
    ui::Rect(text).Fill(24);
    Object* hint = ui::MakeLabel(frame, "Placeholder",
                                 "ご意見・ご感想、不具合のご報告などを\nご自由にお書きください。", style::BodySize,
                                 kPlaceholderText);
    ui::Rect(hint).Fill(24);
    field.textComponent = text->GetComponent<engine::Text>();
    field.placeholder = hint->GetComponent<engine::Text>();
    return field;
}

}  // namespace

Object* BuildContactPanel(Object* parent) {
    Object* root = ui::MakeNode(parent, "ContactView");
    auto& view = root->AddComponent<ContactView>();
    engine::Ref<ContactView> ref(&view);
    // Turns a ContactView method into a button callback. The Ref is captured by value because the
    // callback outlives this function, and it is looked up again at each tap, so a tap does
    // nothing once the view is gone.
    auto call = [ref](void (ContactView::*method)()) {
        return [ref, method] {
            if (auto* v = ref.Get()) (v->*method)();
        };
    };

    ui::MakePanel(root, "Veil", style::Veil);  // catches taps meant for the title behind
    Object* card = ui::MakePanel(root, "Card", style::Paper, 28);
    ui::Rect(card).Place({0.5f, 0.5f}, {0, -20}, {660, 1040});

    Object* title = ui::MakeLabel(card, "Title", "お問い合わせ", style::HeadingSize, style::InkText,
                                  engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(title).Stretch({0, 0}, {1, 0}, {24, 28}, {-24, 100});
    title->GetComponent<engine::Text>()->bold = true;
    Object* lead = ui::MakeLabel(card, "Lead", "いただいた内容は、今後の参考にさせていただきます。",
                                 style::SmallSize, style::InkText, engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(lead).Stretch({0, 0}, {1, 0}, {40, 104}, {-40, 176});

    engine::InputField& field = MakeInput(card);

    Object* close = ui::MakeButton(card, "Close", "閉じる", style::SlateLight, style::LightText,
                                   call(&ContactView::SelectClose));
    // The two buttons share the card's 660 units: 36 + 280 on each side leaves a gap of 28 between
    // them.
    ui::Rect(close).Place({0, 1}, {36, -44}, {280, kButtonHeight});
    Object* send = ui::MakeButton(card, "Send", "送信する", style::Crimson, style::LightText,
                                  call(&ContactView::SelectSend));
    ui::Rect(send).Place({1, 1}, {-36, -44}, {280, kButtonHeight});

    // The one-button notice, over the form.
    Object* notice = ui::MakeNode(root, "OKDialog");
    // A second veil, this one over the form, so that the input and its buttons take no taps while
    // the notice is open.
    ui::MakePanel(notice, "Veil", style::Veil);
    Object* noticeCard = ui::MakePanel(notice, "Card", style::Paper, 28);
    ui::Rect(noticeCard).Place({0.5f, 0.5f}, {0, 0}, {560, 400});
    Object* message = ui::MakeLabel(noticeCard, "Message", "", style::BodySize + 2, style::InkText,
                                    engine::HAlign::Center, engine::VAlign::Middle);
    // On the 400-unit card the message gets 400 - 32 - 150 = 218 units, ending 14 above the button
    // (36 + 100).
    ui::Rect(message).Stretch({0, 0}, {1, 1}, {32, 32}, {-32, -150});
    message->GetComponent<engine::Text>()->lineSpacing = 1.45f;
    Object* ok = ui::MakeButton(noticeCard, "Ok", "OK", style::Crimson, style::LightText,
                                call(&ContactView::DialogClose));
    ui::Rect(ok).Place({0.5f, 1}, {0, -36}, {260, kButtonHeight});
    // Hidden separately from the root, so that showing the form does not bring up the notice with
    // it.
    notice->SetActive(false);

    view.OKDialog = notice;
    view.inputField = &field;
    view.OKDialog_txt = message->GetComponent<engine::Text>();
    view.sendButton = send->GetComponent<engine::Button>();
    // Relies on MakeButton naming its caption child "Label"; the result of Find is used without a
    // check.
    view.sendLabel = send->Find("Label")->GetComponent<engine::Text>();
    root->SetActive(false);
    return root;
}
