/*
 * Moves, shortens or shrinks an element so that the ads at the bottom edge do not cover it. Apply
 * reads the window's size and the ads' height in pixels, turns them into canvas units with the
 * scale the game's canvases use, and works out the new place from the layout captured on its first
 * run. Because it starts from that captured layout, repeated runs do not add up. An element has to
 * be laid out before its first Apply, or be followed by Recapture.
 */
#include "ui/AdClearance.h"

#include <algorithm>

#include "data/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "data/Util.h"

namespace ui {

namespace {

// Rebuilds the scale of a canvas made by ui::MakeCanvas, so the reference size and the match rule
// here must stay the same as there; otherwise the ads' height is converted wrongly.
float CanvasScale(engine::Vec2 screen) {
    engine::CanvasScaler scaler;
    scaler.referenceResolution = {720, 1280};
    scaler.matchWidthOrHeight = Util::CanvasMatchFor(screen);
    return scaler.ScaleFor(screen);
}

engine::Vec2 Screen() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->GetPlatform().ScreenSize() : engine::Vec2{720, 1280};
}

}  // namespace

engine::Vec2 AdClearance::CanvasUnits() {
    engine::Vec2 screen = Screen();
    float scale = CanvasScale(screen);
    return scale > 0 ? engine::Vec2{screen.x / scale, screen.y / scale} : engine::Vec2{720, 1280};
}

namespace {

float ReservedPixels(AdClearance::Keep keep) {
    GameManager* gm = GameManager::Instance();
    // Without a game manager no height is reserved, and elements keep the place their content gave
    // them.
    if (!gm) return 0;
    return keep == AdClearance::Keep::Banner ? gm->BannerAreaPixels() : gm->BottomAdPixels();
}

}  // namespace

float AdClearance::ReservedUnits(Keep keep) {
    float scale = CanvasScale(Screen());
    return scale > 0 ? ReservedPixels(keep) / scale : 0;
}

void AdClearance::Apply() {
    auto* rt = GetObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    const Inputs now{Screen(), ReservedPixels(keep), keep, how, gap, top};
    // Every frame, for every element: only a new window shape, a new ad
    // height or new settings call for the work below.
    if (captured_ && now == applied_) return;
    applied_ = now;
    if (!captured_) {  // the layout the content gave, before any clearance
        baseSize_ = rt->sizeDelta;
        baseY_ = GetObject().localPosition.y;
        captured_ = true;
    }
    const float scale = CanvasScale(now.screen);
    const float reserved = scale > 0 ? now.adPixels / scale : 0;
    // The gap counts only where there is an ad: 100 reserved units and a gap of 12 give 112, but
    // no reserved height gives 0 and leaves a lifted or shortened element as laid out.
    const float clear = reserved > 0 ? reserved + gap : 0;
    engine::Vec3& p = GetObject().localPosition;
    switch (how) {
        case How::Lift:
            p.y = baseY_ - clear;
            break;
        case How::Shorten: {
            // Stretched: the bottom offset the content gave moves up by the
            // ads' height, the top stays.
            const float topOffset = baseY_ - baseSize_.y / 2;
            const float bottomOffset = baseY_ + baseSize_.y / 2 - clear;
            // Example: offsets of 150 at the top and 0 at the bottom are a size of -150 at y 75.
            // With 106 to clear, the bottom offset becomes -106, the size -256 and y 22.
            rt->sizeDelta.y = bottomOffset - topOffset;
            p.y = (topOffset + bottomOffset) / 2;
            break;
        }
        case How::Fit: {
            const engine::Vec2 canvas = scale > 0 ? engine::Vec2{now.screen.x / scale, now.screen.y / scale}
                                                  : engine::Vec2{720, 1280};
            // Without ads the bottom edge keeps the same margin as the top. On a 1280-unit canvas
            // with 262 to clear, the band runs from 24 to 1018.
            const float bandTop = top, bandBottom = canvas.y - std::max(clear, top);
            const float band = std::max(bandBottom - bandTop, 1.f);
            // The scale stops at 1, so a card is not enlarged. In a band of 994 a 420-unit card
            // keeps its size, while one of 1200 shrinks to about 0.83. The lower limits of 1 guard
            // the divisions against a size of zero.
            const float s = std::min({1.f, band / std::max(baseSize_.y, 1.f),
                                      (canvas.x - 2 * top) / std::max(baseSize_.x, 1.f)});
            GetObject().localScale = {s, s, 1};
            // Centred in the free band; as near the content's own place as the band allows.
            const float centre = (bandTop + bandBottom) / 2 - canvas.y / 2;
            const float half = baseSize_.y * s / 2;
            const float lo = bandTop - canvas.y / 2 + half, hi = bandBottom - canvas.y / 2 - half;
            // A card shrunk to the band's full height makes lo and hi meet, and rounding or a band
            // cut to its minimum can put lo past hi. std::clamp requires lo <= hi, so the centre
            // is taken then.
            p.y = lo <= hi ? std::clamp(baseY_, lo, hi) : centre;
            break;
        }
    }
}

// Settings changed on the returned component, such as gap, are part of the compared inputs and
// take effect at the next Update.
AdClearance& KeepClearOfAds(engine::Object* o, AdClearance::How how, AdClearance::Keep keep) {
    auto& c = o->AddComponent<AdClearance>();
    c.how = how;
    c.keep = keep;
    return c;
}

}  // namespace ui
