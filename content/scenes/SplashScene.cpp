// "SplashScene": the first scene. It carries the persistent game manager
// and shows the game's name while it hands over to the title.
#include "ads/NetWorkChecker.h"
#include "audio/BgmManager.h"
#include "data/GameManager.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/SplashManager.h"
#include "scenes/Scenes.h"
#include "ui/Builder.h"
#include "ui/Style.h"

namespace scenes {

void BuildSplashScene(engine::Engine& e) {
    engine::Object* manager = e.CreateObject("GameManager");
    manager->SetTag("GameManager");
    manager->AddComponent<GameManager>();
    // The music player, kept for the whole run like the manager. Its debug
    // overlay shows only in a development run (--dev).
    BgmManager& bgm = e.CreateObject("BgmManager")->AddComponent<BgmManager>();
    bgm.DebugMode = e.GetPlatform().Device().kind == engine::PlatformKind::DesktopEditor;
    // The offline cover, kept with the manager and drawn above every scene.
    NetWorkChecker::CreateCover(e);

    engine::Object* canvas = ui::MakeCanvas(e, "SplashCanvas");
    canvas->AddComponent<SplashManager>();
    ui::MakePanel(canvas, "Background", style::Night);
    engine::Object* logo = ui::MakeLabel(canvas, "Logo", "ZELVANTIS", 72, style::Brass, engine::HAlign::Center,
                                         engine::VAlign::Middle);
    ui::Rect(logo).Place({0.5f, 0.5f}, {0, -40}, {680, 120});
    logo->GetComponent<engine::Text>()->bold = true;
    engine::Object* sub = ui::MakeLabel(canvas, "Subtitle", "1枚のイラストから犯人を当てろ！", style::BodySize,
                                        style::LightText, engine::HAlign::Center, engine::VAlign::Middle);
    ui::Rect(sub).Place({0.5f, 0.5f}, {0, 50}, {680, 60});
}

}  // namespace scenes
