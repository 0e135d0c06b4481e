// Redrawing only what changed must leave the same pixels as drawing the
// whole frame, and must find every change.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backends/common/DirtyRegion.h"
#include "engine/backends/common/SdlDrawer.h"

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::Rect;

DrawCommand Box(float x, float y, float w, float h, engine::Color color, float radius = 0) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.rect = {x, y, w, h};
    c.color = color;
    c.cornerRadius = radius;
    return c;
}

DrawList Frame(float fingerX) {
    DrawList list;
    list.screen = {240, 320};
    list.clearColor = {0.1f, 0.1f, 0.2f, 1};
    list.commands.push_back(Box(0, 0, 240, 320, {0.2f, 0.3f, 0.4f, 1}));        // backdrop
    list.commands.push_back(Box(20, 40, 200, 120, {0.9f, 0.9f, 0.8f, 1}, 12));  // a card over it
    list.commands.push_back(Box(fingerX, 200, 30, 30, {0.9f, 0.7f, 0.5f, 0.8f}));  // the moving finger
    list.commands.push_back(Box(150, 260, 60, 20, {0.6f, 0.1f, 0.1f, 1}));      // a button
    return list;
}

// A software renderer on a surface of its own, as the window's is.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 240, 320, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<engine::SdlDrawer> drawer = std::make_unique<engine::SdlDrawer>(renderer);
    ~Target() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    uint32_t Pixel(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

TEST(PartialRedraw, ChangedRegionsCoverTheChangeAndNothingFar) {
    auto regions = engine::ChangedRegions(Frame(40), Frame(46));
    ASSERT_TRUE(regions.has_value());
    ASSERT_EQ(regions->size(), 1u);
    const Rect& r = regions->front();
    EXPECT_LE(r.x, 40);
    EXPECT_GE(r.x + r.w, 76);
    EXPECT_LE(r.y, 200);
    EXPECT_GE(r.y + r.h, 230);
    EXPECT_LT(r.w * r.h, 60 * 40);  // the finger's old and new place, not the screen

    EXPECT_TRUE(engine::ChangedRegions(Frame(40), Frame(40))->empty());
    DrawList resized = Frame(40);
    resized.screen = {320, 240};
    EXPECT_FALSE(engine::ChangedRegions(Frame(40), resized).has_value());  // a new screen: all of it
    DrawList fewer = Frame(40);
    fewer.commands.pop_back();
    EXPECT_FALSE(engine::ChangedRegions(Frame(40), fewer).has_value());
    DrawList dimmed = Frame(40);
    dimmed.commands[0].color.a = 0.5f;  // the backdrop: most of the screen
    EXPECT_FALSE(engine::ChangedRegions(Frame(40), dimmed).has_value());
}

TEST(PartialRedraw, TwoChangesApartStayTwoRegions) {
    DrawList before = Frame(40), after = Frame(46);
    after.commands[3].color = {0.8f, 0.2f, 0.2f, 1};  // the button, pressed, far from the finger
    auto regions = engine::ChangedRegions(before, after);
    ASSERT_TRUE(regions.has_value());
    EXPECT_EQ(regions->size(), 2u);
}

TEST(PartialRedraw, LeavesTheSamePixelsAsAWholeRedraw) {
    Target partial, whole;
    ASSERT_TRUE(partial.renderer && whole.renderer);
    DrawList last = Frame(40);
    partial.drawer->Draw(last);
    for (float x : {43.f, 47.5f, 52.f, 120.f, 200.f}) {
        DrawList next = Frame(x);
        next.commands[3].color.g = x / 400.f;
        auto regions = engine::ChangedRegions(last, next);
        ASSERT_TRUE(regions.has_value());
        partial.drawer->Draw(next, &*regions);
        whole.drawer->Draw(next);
        SDL_RenderFlush(partial.renderer);
        SDL_RenderFlush(whole.renderer);
        int differing = 0;
        for (int py = 0; py < 320; ++py)
            for (int px = 0; px < 240; ++px) differing += partial.Pixel(px, py) != whole.Pixel(px, py);
        EXPECT_EQ(differing, 0) << "finger at " << x;
        last = next;
    }
}

}  // namespace
