// The drawer keeps wrapped texts between frames: a changed text or box must
// still be drawn as it is now.
#include "engine/backends/common/SdlDrawer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

namespace {

// A software-rendered surface to draw on and read back.
class Canvas {
public:
    Canvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~Canvas() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    std::vector<unsigned char> Pixels() const {
        SDL_RenderPresent(renderer_);
        const auto* bytes = static_cast<const unsigned char*>(surface_->pixels);
        return {bytes, bytes + static_cast<std::size_t>(surface_->pitch) * surface_->h};
    }

    static constexpr int kSize = 240;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

engine::DrawList Paragraph(const std::string& text, float width) {
    engine::DrawList list;
    list.screen = {Canvas::kSize, Canvas::kSize};
    engine::DrawCommand command;
    command.kind = engine::DrawCommand::Kind::Text;
    command.text = text;
    command.fontSize = 20;
    command.color = engine::Color::White();
    command.rect = {10, 10, width, 220};
    list.commands.push_back(command);
    return list;
}

// What a drawer that has never drawn anything else makes of list.
std::vector<unsigned char> FreshDrawing(const engine::DrawList& list) {
    Canvas canvas;
    engine::SdlDrawer drawer(canvas.Renderer());
    drawer.Draw(list);
    return canvas.Pixels();
}

TEST(SdlDrawer, ChangedTextOrBoxIsWrappedAnew) {
    Canvas canvas;
    ASSERT_NE(canvas.Renderer(), nullptr) << SDL_GetError();
    engine::SdlDrawer drawer(canvas.Renderer());
    if (!drawer.HasFont()) GTEST_SKIP() << "no font with Japanese coverage is installed";

    const std::string before = "停電の間は、女将さんや権藤さんとロビーのストーブの前に。";
    const std::string after = "学生さんは今日初めて来た方よ。ピアノを弾く柚木と、最前列の三人。";
    for (const engine::DrawList& list :
         {Paragraph(before, 220), Paragraph(after, 220), Paragraph(after, 120), Paragraph(before, 220)}) {
        drawer.Draw(list);
        EXPECT_TRUE(canvas.Pixels() == FreshDrawing(list)) << list.commands[0].text << " at "
                                                           << list.commands[0].rect.w;
    }
}

}  // namespace
