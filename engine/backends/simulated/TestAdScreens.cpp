/*
 * Draws the test banner, rectangle and full-screen ad on one canvas from the View given to Sync.
 * The first Sync builds the whole tree with its three areas hidden; after that Sync rewrites
 * texts, the banner height and active flags on the objects it kept references to. Banner and
 * rectangle taps leave through onBannerClicked, while the full-screen ad has no buttons: its close
 * button and body are hit-tested by OnClose and OnBody.
 */
#include "engine/backends/simulated/TestAdScreens.h"

#include "engine/backends/simulated/SimulatedScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ads {
namespace {

using simulated::Label;
using simulated::Node;

// Canvas units per dp: the 720-unit reference canvas is a 360 dp phone.
constexpr float kUnitsPerDp = 2;
constexpr Color kAdBack = Color::Hex(0xf4f1e8);
constexpr Color kAdEdge = Color::Hex(0x2b7a4b);
constexpr Color kAdInk = Color::Hex(0x1a1a1a);
constexpr Color kScreenBack = Color::Hex(0x101418);
constexpr const char* kTestLabel = "テスト広告 · TEST AD";

Object* Panel(Engine& e, Object* parent, const char* name, Color color, float radius = 0) {
    Object* o = Node(e, parent, name);
    auto& img = o->AddComponent<Image>();
    img.color = color;
    img.cornerRadius = radius;
    return o;
}

void SetText(const ObjectRef& ref, const std::string& text) {
    if (Object* o = ref.Get())
        if (auto* t = o->GetComponent<Text>()) t->text = text;
}

// Compares the object's own flag, not its state in the hierarchy, so Close gets the right flag
// even while its parent FullScreen is hidden.
void SetActive(const ObjectRef& ref, bool on) {
    if (Object* o = ref.Get(); o && o->ActiveSelf() != on) o->SetActive(on);
}

// An object under a hidden parent never counts as hit: Body is not switched itself and depends on
// FullScreen for this.
bool Contains(const ObjectRef& ref, Vec2 p) {
    Object* o = ref.Get();
    if (!o || !o->ActiveInHierarchy()) return false;
    auto* rt = o->GetComponent<RectTransform>();
    return rt && rt->ContainsScreenPoint(p);
}

const char* KindText(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "インタースティシャル広告 (Interstitial)";
        case AdFormat::Rewarded: return "動画リワード広告 (Rewarded video)";
        case AdFormat::AppOpen: return "アプリ起動広告 (App open)";
        default: return "";
    }
}

}  // namespace

// The engine is reached through the canvas, as none is stored here. If Sync never ran, the
// reference is empty and nothing is done.
TestAdScreens::~TestAdScreens() {
    if (Object* canvas = canvas_.Get()) {
        canvas->SetActive(false);
        canvas->GetEngine().Destroy(canvas);
    }
}

void TestAdScreens::Build(Engine& e) {
    Object* canvas = simulated::OverlayCanvas(e, "TestAdCanvas", kSortOrder);
    canvas_ = canvas;

    // Bottom banner: the full width, the adaptive height (set in Sync).
    Object* banner = Panel(e, canvas, "Banner", kAdBack);
    // -100 is 50 dp at 2 units each, the View's default height.
    banner->GetComponent<RectTransform>()->Stretch({0, 1}, {1, 1}, {0, -100}, {0, 0});
    Panel(e, banner, "Edge", kAdEdge)->GetComponent<RectTransform>()->Stretch({0, 0}, {1, 0}, {0, 0}, {0, 4});
    bannerLabel_ = Label(e, banner, "Label", "", 24, kAdInk);
    // The token is tested before onBannerClicked because reading that member goes through `this`.
    // The callback is looked up at each tap, so it may be set after Build.
    banner->AddComponent<Button>().OnClick([this, alive = alive_.Token()] {
        if (!alive.expired() && onBannerClicked) onBannerClicked(AdFormat::Banner);
    });
    banner->SetActive(false);
    banner_ = banner;

    // Medium rectangle: 300 x 250 dp, centred on the bottom edge.
    Object* rect = Panel(e, canvas, "Rectangle", kAdBack, 8);
    rect->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -8},
                                                {300 * kUnitsPerDp, 250 * kUnitsPerDp});
    rectangleLabel_ = Label(e, rect, "Label", "", 28, kAdInk);
    rect->AddComponent<Button>().OnClick([this, alive = alive_.Token()] {
        if (!alive.expired() && onBannerClicked) onBannerClicked(AdFormat::Rectangle);
    });
    rect->SetActive(false);
    rectangle_ = rect;

    // Full-screen ad: covers everything and catches every touch.
    Object* full = Panel(e, canvas, "FullScreen", kScreenBack);
    title_ = Label(e, full, "Title", kTestLabel, 44, Color::Hex(0xffd34d));
    title_->GetComponent<RectTransform>()->Stretch({0, 0}, {1, 0}, {40, 120}, {-40, 200});
    kind_ = Label(e, full, "Kind", "", 30, Color::White());
    kind_->GetComponent<RectTransform>()->Stretch({0, 0}, {1, 0}, {40, 210}, {-40, 260});
    Object* body = Panel(e, full, "Body", kAdBack, 16);
    // On the 720 x 1280 reference this leaves 600 x 720 units, from 300 down to 1020; the
    // countdown sits below, from 1050 to 1120.
    body->GetComponent<RectTransform>()->Stretch({0, 0}, {1, 1}, {60, 300}, {-60, -260});
    Label(e, body, "Label", "ここに広告が入ります\n\nシミュレーションの広告ネットワークが\n出しているテスト広告です", 30,
          kAdInk);
    body_ = body;
    countdown_ = Label(e, full, "Countdown", "", 32, Color::White());
    countdown_->GetComponent<RectTransform>()->Stretch({0, 1}, {1, 1}, {40, -230}, {-40, -160});
    // The radius of 44 is half the height of 88, which makes the ends fully round.
    Object* close = Panel(e, full, "Close", Color::Hex(0xe8e8e8), 44);
    close->GetComponent<RectTransform>()->Place({1, 0}, {-30, 30}, {240, 88});
    Label(e, close, "Label", "× 閉じる", 32, kAdInk);
    close_ = close;
    full->SetActive(false);
    fullScreen_ = full;
}

void TestAdScreens::Sync(Engine& e, const View& v) {
    if (!canvas_) Build(e);
    if (Object* b = banner_.Get()) {
        // The offset is negative because y grows downwards from the bottom anchor: 60 dp puts the
        // top edge 120 units above it.
        float h = v.bannerHeightDp * kUnitsPerDp;
        b->GetComponent<RectTransform>()->Stretch({0, 1}, {1, 1}, {0, -h}, {0, 0});
    }
    SetText(bannerLabel_, std::string(kTestLabel) + "  バナー\n" + v.bannerUnit);
    SetText(rectangleLabel_, std::string(kTestLabel) + "\nレクタングル 300×250\n" + v.rectangleUnit);
    SetActive(banner_, v.banner);
    SetActive(rectangle_, v.rectangle);

    // Without a full-screen ad the old text stays, unseen, since the last line here hides its
    // parent.
    if (v.fullScreen) SetText(kind_, std::string(KindText(*v.fullScreen)) + "\n" + v.fullScreenUnit);
    SetText(countdown_, v.countdown);
    SetActive(close_, v.closeShown);
    SetActive(fullScreen_, v.fullScreen.has_value());
}

bool TestAdScreens::OnClose(Vec2 p) const { return Contains(close_, p); }
bool TestAdScreens::OnBody(Vec2 p) const { return Contains(body_, p); }

}  // namespace engine::ads
