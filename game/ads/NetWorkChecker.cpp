#include "ads/NetWorkChecker.h"

#include "data/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace {

constexpr const char* kOfflineMessage =
    "ネットワークに接続されていません\n\n"
    "このゲームには、ネットワーク接続が必要です。\n"
    "接続が戻ると、ゲームは自動で再開します。";

}  // namespace

engine::Object* NetWorkChecker::CreateCover(engine::Engine& e) {
    engine::Object* canvas = ui::MakeCanvas(e, "NetWorkCheckerCanvas", kSortOrder);
    canvas->SetTag(kTag);
    // The cover catches every touch, so nothing under it can be played.
    engine::Object* cover = ui::MakePanel(canvas, "Cover", style::Ink);
    engine::Object* text = ui::MakeLabel(cover, "Message", kOfflineMessage, style::BodySize, style::LightText,
                                         engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(text).Place({0.5f, 0.5f}, {0, 0}, {680, 400});
    cover->SetActive(false);
    auto& checker = canvas->AddComponent<NetWorkChecker>();
    checker.canvasUI = canvas;
    checker.CoverObject = cover;
    return canvas;
}

void NetWorkChecker::Awake() {
    // One cover for the run: a second (the splash scene loaded again) goes.
    for (NetWorkChecker* other : GetEngine().FindObjectsOfType<NetWorkChecker>())
        if (other != this) {
            GetEngine().Destroy(&GetObject());
            return;
        }
    if (engine::Object* c = canvasUI.Get())
        if (auto* scaler = c->GetComponent<engine::CanvasScaler>()) {
            engine::Vec2 screen = GetEngine().GetPlatform().ScreenSize();
            scaler->matchWidthOrHeight = Util::isVertically(screen.x, screen.y) ? 1.f : 0.f;
        }
}

void NetWorkChecker::Start() {
    if (GetObject().IsDestroying()) return;
    if (!GetObject().Parent()) GetEngine().DontDestroyOnLoad(&GetObject());
}

void NetWorkChecker::Show() {
    if (engine::Object* cover = CoverObject.Get()) cover->SetActive(true);
}

void NetWorkChecker::Hide() {
    if (engine::Object* cover = CoverObject.Get()) cover->SetActive(false);
}
