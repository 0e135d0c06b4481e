/*
 * Makes the building blocks the scenes are laid out from. MakeNode creates an element that fills
 * its parent, and the panels, pictures, labels and buttons add their components to such a node;
 * the caller then reshapes it through Rect. The larger pieces, such as the modal card, the toast
 * and the yes/no dialog, are put together from these. Children are made from back to front, since
 * later ones are drawn over earlier ones.
 */
#include "ui/Builder.h"

#include "data/Util.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/CheckDialog.h"
#include "menus/CoverView.h"
#include "menus/Toast.h"
#include "ui/AdClearance.h"
#include "ui/Style.h"

namespace ui {

// Adds the transform where it is missing, so it can be called on an element from any source
// without a second one being added.
engine::RectTransform& Rect(Object* o) {
    if (auto* rt = o->GetComponent<engine::RectTransform>()) return *rt;
    return o->AddComponent<engine::RectTransform>();
}

// AdClearance rebuilds this scaler's result from the same reference size and match rule; change
// both places together.
Object* MakeCanvas(engine::Engine& e, const std::string& name, int sortOrder) {
    Object* c = e.CreateObject(name);
    c->AddComponent<engine::RectTransform>();
    c->AddComponent<engine::Canvas>().sortOrder = sortOrder;
    auto& scaler = c->AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {720, 1280};
    scaler.matchWidthOrHeight = Util::CanvasMatchForScreen();
    // The same rule again whenever the window changes shape.
    scaler.matchForScreen = &Util::CanvasMatchFor;
    return c;
}

Object* MakeNode(Object* parent, const std::string& name) {
    Object* o = parent->GetEngine().CreateObject(name, parent);
    // Fills the parent until the caller places it, which is why veils, backgrounds and markers
    // need no layout of their own.
    o->AddComponent<engine::RectTransform>().Fill();
    return o;
}

Object* MakePanel(Object* parent, const std::string& name, Color color, float cornerRadius) {
    Object* o = MakeNode(parent, name);
    auto& img = o->AddComponent<engine::Image>();
    img.color = color;
    img.cornerRadius = cornerRadius;
    return o;
}

// A panel that lets taps through to what lies beneath; a plain panel keeps its image as a tap
// target.
Object* MakeDecor(Object* parent, const std::string& name, Color color, float cornerRadius) {
    Object* o = MakePanel(parent, name, color, cornerRadius);
    o->GetComponent<engine::Image>()->raycastTarget = false;
    return o;
}

Object* MakePicture(Object* parent, const std::string& name, const std::string& assetPath) {
    Object* o = MakeNode(parent, name);
    auto& img = o->AddComponent<engine::Image>();
    img.sprite = Util::getItemSprite(assetPath);
    img.preserveAspect = true;
    // Lets an icon lie on a button without taking its taps.
    img.raycastTarget = false;
    return o;
}

Object* MakeLabel(Object* parent, const std::string& name, const std::string& text, float size, Color color,
                  engine::HAlign h, engine::VAlign v) {
    Object* o = MakeNode(parent, name);
    auto& t = o->AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.hAlign = h;
    t.vAlign = v;
    return o;
}

engine::Button& StyleButton(engine::Button& b) {
    b.pressedTint = style::PressedTint;
    b.hoverLighten = style::HoverLighten;
    return b;
}

// The face is the tap target and the label a child that fills it, so placing the returned element
// moves and sizes both.
Object* MakeButton(Object* parent, const std::string& name, const std::string& label, Color face, Color text,
                   std::function<void()> onClick, float textSize) {
    Object* b = MakePanel(parent, name, face, 20);
    StyleButton(b->AddComponent<engine::Button>()).OnClick(std::move(onClick));
    Object* l = MakeLabel(b, "Label", label, textSize, text, engine::HAlign::Center, engine::VAlign::Middle);
    l->GetComponent<engine::Text>()->bold = true;
    return b;
}

Object* MakeCover(Object* parent, const std::string& name, Color color) {
    Object* o = MakePanel(parent, name, color);
    // Starts fully opaque, so the scene is covered from its first drawing until the alpha is
    // lowered.
    o->AddComponent<engine::CanvasGroup>().alpha = 1;
    o->AddComponent<CoverView>();
    return o;
}

// Veil and card are siblings under root, and the card is what is returned. To hide the dialog,
// hide root; hiding the card alone would leave the veil over the screen.
Object* MakeModalCard(Object* root, const std::string& heading, Vec2 size, float y, bool rule) {
    MakePanel(root, "Veil", style::Veil);
    Object* card = MakePanel(root, "Card", style::Paper, 28);
    Rect(card).Place({0.5f, 0.5f}, {0, y}, size);
    // Comes after Place, because the clearance takes the card's size and place at that moment as
    // the ones to fit into the free band.
    KeepClearOfAds(card, AdClearance::How::Fit, AdClearance::Keep::BottomAd);
    Object* h = MakeLabel(card, "Heading", heading, style::HeadingSize, style::InkText, engine::HAlign::Center,
                          engine::VAlign::Middle);
    // Above a rule the heading sits a little higher, clear of it.
    if (rule) Rect(h).Stretch({0, 0}, {1, 0}, {24, 20}, {-24, 92});
    else Rect(h).Stretch({0, 0}, {1, 0}, {24, 22}, {-24, 98});
    h->GetComponent<engine::Text>()->bold = true;
    if (rule) Rect(MakePanel(card, "Rule", style::Brass)).Stretch({0, 0}, {1, 0}, {60, 96}, {-60, 99});
    return card;
}

Object* MakeToast(Object* canvas) {
    Object* root = MakeNode(canvas, "Toast");
    root->SetTag("Toast");
    // The component sits on the root, which stays active; the pill below it is what gets hidden,
    // so the toast can still be found and run while nothing shows.
    auto& toast = root->AddComponent<Toast>();
    Object* pill = MakePanel(root, "Pill", {style::Ink.r, style::Ink.g, style::Ink.b, 0.92f}, 26);
    Rect(pill).Place({0.5f, 1}, {0, -24}, {640, 96});
    pill->GetComponent<engine::Image>()->raycastTarget = false;  // taps go on to what lies beneath
    // The pill's own offset of 24 and this gap add up: with 100 reserved units it goes to -24 -
    // 124 = -148, which is 48 above the ad. Without an ad it stays 24 above the edge.
    KeepClearOfAds(pill, AdClearance::How::Lift, AdClearance::Keep::BottomAd).gap = 24;
    Object* text = MakeLabel(pill, "Text", "", style::BodySize - 2, style::LightText, engine::HAlign::Center,
                             engine::VAlign::Middle);
    toast.panel = pill;
    toast.text = text->GetComponent<engine::Text>();
    pill->SetActive(false);
    return root;
}

// As with the toast, the root keeps the component and the tag and stays active, while Base,
// holding veil and card, is hidden until the dialog is wanted.
Object* MakeCheckDialog(Object* canvas) {
    Object* root = MakeNode(canvas, "CheckDialog");
    root->SetTag("CheckDialog");
    auto& dialog = root->AddComponent<CheckDialog>();
    Object* base = MakePanel(root, "Base", style::Veil);
    Object* card = MakePanel(base, "Card", style::Paper, 28);
    Rect(card).Place({0.5f, 0.5f}, {0, 0}, {600, 420});
    KeepClearOfAds(card, AdClearance::How::Fit, AdClearance::Keep::BottomAd);
    Object* msg = MakeLabel(card, "Message", "", style::BodySize + 4, style::InkText, engine::HAlign::Center,
                            engine::VAlign::Middle);
    // On the 420-unit card the message has 40 to 270 and the buttons 288 to 384, so the two do not
    // meet.
    Rect(msg).Stretch({0, 0}, {1, 1}, {36, 40}, {-36, -150});
    msg->GetComponent<engine::Text>()->lineSpacing = 1.45f;
    engine::Ref<CheckDialog> ref(&dialog);
    // The answers are told apart by number: 0 for no, 1 for yes. The Ref makes a late tap on a
    // dialog that is gone do nothing.
    Object* no = MakeButton(card, "No", "いいえ", style::SlateLight, style::LightText, [ref] {
        if (auto* d = ref.Get()) d->SelectBtn(0);
    });
    Rect(no).Place({0, 1}, {36, -36}, {252, 96});
    Object* yes = MakeButton(card, "Yes", "はい", style::Crimson, style::LightText, [ref] {
        if (auto* d = ref.Get()) d->SelectBtn(1);
    });
    // Mirrors the other button: they span 36 to 288 and 312 to 564 of the 600 units, with 24
    // between them.
    Rect(yes).Place({1, 1}, {-36, -36}, {252, 96});
    dialog.Message_Txt = msg->GetComponent<engine::Text>();
    dialog.Base = base;
    base->SetActive(false);
    return root;
}

}  // namespace ui
