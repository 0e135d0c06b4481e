#pragma once
// NetWorkChecker: the offline cover. Its object carries the tag
// "NetWorkChecker", by which GameManager's network watch finds it; the
// watch shows the cover when the device goes offline and hides it when the
// network returns. One lives for the whole run, kept with the GameManager
// from "SplashScene" on and drawn above every scene; a later copy (the
// splash scene loaded again) removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

class NetWorkChecker : public engine::Component {
public:
    static constexpr const char* kTag = "NetWorkChecker";
    /// Above every scene canvas and above the test ads.
    static constexpr int kSortOrder = 30000;

    engine::ObjectRef canvasUI;     // the canvas that carries the cover (its scaler is set on creation)
    engine::ObjectRef CoverObject;  // the cover itself, hidden until the device goes offline

    /// Builds the cover canvas with its NetWorkChecker (tag, kept object,
    /// cover hidden) as a root of the scene being built; returns it. Its look
    /// is the content's: defined in content/ui/SystemTemplates.cpp, and never
    /// called by the game itself (the splash scene puts it up).
    static engine::Object* CreateCover(engine::Engine& e);
    /// Makes `canvas` (a root canvas) the offline watch's: tags it, adds the
    /// NetWorkChecker and gives it `cover`, which should start hidden. Both
    /// stay owned by the scene; returns `canvas`.
    static engine::Object* Attach(engine::Object* canvas, engine::Object* cover);

    /// Shows the cover.
    void Show();
    /// Hides the cover.
    void Hide();

protected:
    void Awake() override;
    void Start() override;
};
