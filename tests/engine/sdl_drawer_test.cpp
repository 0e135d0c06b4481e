// The drawer keeps wrapped texts between frames: a changed text or box must
// still be drawn as it is now. It keeps pictures while a screen shows them:
// a preload for the next screen, or the next scene's first frame, lets the
// previous one's go before decoding, and what it decodes is on screen from its
// first frame.
#include "engine/backends/common/SdlDrawer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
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

// Picture files written for a test, removed with it.
class PictureFolder {
public:
    PictureFolder()
        : dir_(std::filesystem::temp_directory_path() /
               ("zv-drawer-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        std::filesystem::create_directories(dir_);
    }
    ~PictureFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    /// A PNG of two colours, `left` on the left half and `right` on the right.
    std::string WriteHalves(const std::string& name, Uint32 left, Uint32 right, int size) const {
        std::string file = (dir_ / (name + ".png")).string();
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
            SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        SDL_Rect half{0, 0, size / 2, size};
        SDL_FillRect(s.get(), &half, left);
        half.x = size / 2;
        SDL_FillRect(s.get(), &half, right);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> out(
            SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
        EXPECT_EQ(IMG_SavePNG(out.get(), file.c_str()), 0) << IMG_GetError();
        return file;
    }
    /// A PNG of one colour in `format` (alpha taken from `argb`'s top byte).
    std::string Write(const std::string& name, Uint32 format, Uint32 argb, int size = 16) const {
        std::string file = (dir_ / (name + ".png")).string();
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
            SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, argb);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> out(SDL_ConvertSurfaceFormat(s.get(), format, 0),
                                                                     SDL_FreeSurface);
        EXPECT_EQ(IMG_SavePNG(out.get(), file.c_str()), 0) << IMG_GetError();
        return file;
    }

private:
    std::filesystem::path dir_;
};

constexpr int64_t kFrameNs = 16'666'667;  // one frame of the headless clock

// A list that draws `files` over the whole canvas, the last on top, at game time `timeNs`.
engine::DrawList Pictures(std::vector<std::string> files, int64_t timeNs = 0) {
    engine::DrawList list;
    list.screen = {Canvas::kSize, Canvas::kSize};
    list.timeNs = timeNs;
    list.clearColor = {0.2f, 0.4f, 0.6f, 1};
    for (const std::string& file : files) {
        engine::DrawCommand command;
        command.kind = engine::DrawCommand::Kind::Image;
        command.sprite.file = std::make_shared<const std::string>(file);
        command.sprite.width = command.sprite.height = 16;
        command.color = engine::Color::White();
        command.rect = {0, 0, Canvas::kSize, Canvas::kSize};
        list.commands.push_back(command);
    }
    return list;
}

Uint32 PixelAt(const Canvas& canvas, int x, int y) {
    std::vector<unsigned char> px = canvas.Pixels();
    Uint32 value;
    std::memcpy(&value, px.data() + y * (Canvas::kSize * 4) + x * 4, 4);
    return value;
}

Uint32 CentrePixel(const Canvas& canvas) { return PixelAt(canvas, Canvas::kSize / 2, Canvas::kSize / 2); }

TEST(SdlDrawer, PreloadLetsThePreviousScreenGoFirstAndKeepsItsPicturesUntilDrawn) {
    Canvas canvas;
    ASSERT_NE(canvas.Renderer(), nullptr) << SDL_GetError();
    PictureFolder folder;
    const std::string before = folder.Write("before", SDL_PIXELFORMAT_RGB24, 0xFF102030);
    const std::string spinner = folder.Write("spinner", SDL_PIXELFORMAT_RGBA32, 0xFF405060);
    const std::string scene1 = folder.Write("scene1", SDL_PIXELFORMAT_RGB24, 0xFFC00000);
    const std::string scene2 = folder.Write("scene2", SDL_PIXELFORMAT_RGB24, 0xFF00C000);
    using Held = std::vector<std::string>;
    engine::SdlDrawer drawer(canvas.Renderer());

    drawer.Draw(Pictures({before}));
    // The loading screen opens: the next screen's pictures are asked for in
    // the frame that still showed the previous screen.
    drawer.Preload(scene1);
    drawer.Preload(scene2);
    drawer.Draw(Pictures({spinner}));
    EXPECT_EQ(drawer.HeldPictures(), (Held{spinner})) << "the previous screen's picture outlived the preload";
    drawer.FinishPreloads();
    EXPECT_EQ(drawer.HeldPictures(), (Held{scene1, scene2, spinner}));

    // A spin longer than an unshown picture is otherwise kept for.
    int64_t now = 0;
    for (int frame = 0; frame < 120; ++frame) drawer.Draw(Pictures({spinner}, now += kFrameNs));
    EXPECT_EQ(drawer.HeldPictures(), (Held{scene1, scene2, spinner}));

    // The first frame of the next screen shows its picture, not the clear colour.
    drawer.Draw(Pictures({scene1}, now += kFrameNs));
    EXPECT_EQ(CentrePixel(canvas), 0xFFC00000u);
    // Over half a minute on that screen.
    for (int frame = 0; frame < 120; ++frame) drawer.Draw(Pictures({scene1}, now += 300'000'000));
    EXPECT_EQ(drawer.HeldPictures(), (Held{scene1, scene2})) << "the second picture, not shown yet, is still to come";

    // The next loading screen lets both go, shown or not.
    drawer.Preload(before);
    drawer.Draw(Pictures({spinner}, now += kFrameNs));
    drawer.FinishPreloads();
    EXPECT_EQ(drawer.HeldPictures(), (Held{before, spinner}));
}

TEST(SdlDrawer, ANewSceneLetsThePreviousScenesPicturesGoBeforeItsOwnAreDecoded) {
    Canvas canvas;
    ASSERT_NE(canvas.Renderer(), nullptr) << SDL_GetError();
    PictureFolder folder;
    const std::string first = folder.Write("first", SDL_PIXELFORMAT_RGB24, 0xFF102030);
    const std::string second = folder.Write("second", SDL_PIXELFORMAT_RGB24, 0xFF405060);
    const std::string next = folder.Write("next", SDL_PIXELFORMAT_RGB24, 0xFF00C000);
    using Held = std::vector<std::string>;
    engine::SdlDrawer drawer(canvas.Renderer());
    auto inScene = [](engine::DrawList list, uint64_t scene) {
        list.scene = scene;
        return list;
    };

    // Within a scene, a picture turned away from stays, to come back at once.
    drawer.Draw(inScene(Pictures({first}), 1));
    drawer.Draw(inScene(Pictures({second}), 1));
    EXPECT_EQ(drawer.HeldPictures(), (Held{first, second}));

    // The next scene's first frame holds only its own picture, whose colour it shows.
    drawer.Draw(inScene(Pictures({next}), 2));
    EXPECT_EQ(drawer.HeldPictures(), (Held{next})) << "the previous scene's pictures piled on the next one's";
    EXPECT_EQ(CentrePixel(canvas), 0xFF00C000u);

    // The same scene loaded again is a new scene too: what its first frame shows stays.
    drawer.Draw(inScene(Pictures({next}), 3));
    EXPECT_EQ(drawer.HeldPictures(), (Held{next}));
}

TEST(SdlDrawer, APictureOffScreenIsKeptForHalfAMinuteOfGameTimeHoweverManyFramesThatIs) {
    Canvas canvas;
    ASSERT_NE(canvas.Renderer(), nullptr) << SDL_GetError();
    PictureFolder folder;
    const std::string away = folder.Write("away", SDL_PIXELFORMAT_RGB24, 0xFF102030);
    const std::string shown = folder.Write("shown", SDL_PIXELFORMAT_RGB24, 0xFF405060);
    using Held = std::vector<std::string>;
    struct Case {
        const char* what;
        int frames;       // drawn after the picture was turned away from
        int64_t spanNs;   // the game time they cover
        Held held;
    };
    const Case cases[] = {
        {"a panel read over it for many frames", 1500, 25'000'000'000, Held{away, shown}},
        {"a few fast-forwarded frames past the half minute", 3, 31'000'000'000, Held{shown}},
        {"one frame after a long idle wait", 1, 600'000'000'000, Held{shown}},
    };
    for (const Case& c : cases) {
        engine::SdlDrawer drawer(canvas.Renderer());
        const int64_t start = 5'000'000'000;
        drawer.Draw(Pictures({away}, start));
        for (int frame = 1; frame <= c.frames; ++frame)
            drawer.Draw(Pictures({shown}, start + c.spanNs * frame / c.frames));
        EXPECT_EQ(drawer.HeldPictures(), c.held) << c.what;
    }
}

TEST(SdlDrawer, APictureHeldAtTheSizeItIsDrawnIsDecodedAnewWhenDrawnLarger) {
    Canvas canvas;
    ASSERT_NE(canvas.Renderer(), nullptr) << SDL_GetError();
    PictureFolder folder;
    const std::string card = folder.WriteHalves("card", 0xFFFF0000, 0xFF00FF00, Canvas::kSize);
    engine::SdlDrawer drawer(canvas.Renderer());
    auto drawnAt = [&](float size) {
        engine::DrawList list = Pictures({card});
        list.commands[0].rect = {0, 0, size, size};
        return list;
    };

    // A thumbnail a tenth of the file's size still shows both halves.
    drawer.Draw(drawnAt(24));
    EXPECT_EQ(PixelAt(canvas, 4, 12), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(canvas, 20, 12), 0xFF00FF00u);

    // The card at the file's own size is as sharp as the file: a few pixels
    // from the edge between the halves, nothing of the other colour shows.
    drawer.Draw(drawnAt(Canvas::kSize));
    EXPECT_EQ(PixelAt(canvas, Canvas::kSize / 2 - 4, 120), 0xFFFF0000u) << "drawn from the thumbnail's pixels";
    EXPECT_EQ(PixelAt(canvas, Canvas::kSize / 2 + 4, 120), 0xFF00FF00u) << "drawn from the thumbnail's pixels";

    // A preloaded picture may be zoomed: drawn small first, it is still held whole.
    const std::string scene = folder.WriteHalves("scene", 0xFFFF0000, 0xFF00FF00, Canvas::kSize);
    drawer.Preload(scene);
    engine::DrawList small = Pictures({scene});
    small.commands[0].rect = {0, 0, 24, 24};
    drawer.Draw(small);
    std::filesystem::remove(scene);  // drawn from what is held, not decoded again
    drawer.Draw(Pictures({scene}));
    EXPECT_EQ(PixelAt(canvas, Canvas::kSize / 2 - 4, 120), 0xFFFF0000u) << "a preloaded picture was shrunk";
}

TEST(SdlDrawer, PicturesOfEveryFormatDrawAsSdlDrawsThem) {
    Canvas canvas;
    ASSERT_NE(canvas.Renderer(), nullptr) << SDL_GetError();
    PictureFolder folder;
    struct Case {
        const char* name;
        Uint32 format;
        Uint32 argb;
    };
    const Case cases[] = {
        {"opaque RGB", SDL_PIXELFORMAT_RGB24, 0xFF336699},
        {"half-transparent RGBA", SDL_PIXELFORMAT_RGBA32, 0x80CC2211},
        {"palette", SDL_PIXELFORMAT_INDEX8, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        const std::string file = folder.Write(c.name, c.format, c.argb);
        for (bool preload : {false, true}) {
            engine::SdlDrawer drawer(canvas.Renderer());
            if (preload) {
                drawer.Preload(file);
                drawer.FinishPreloads();
            }
            drawer.Draw(Pictures({file}));
            const Uint32 drawn = CentrePixel(canvas);

            // What SDL makes of the same file on its own.
            SDL_SetRenderDrawColor(canvas.Renderer(), 51, 102, 153, 255);
            SDL_RenderClear(canvas.Renderer());
            SDL_Texture* reference = IMG_LoadTexture(canvas.Renderer(), file.c_str());
            ASSERT_NE(reference, nullptr) << IMG_GetError();
            SDL_SetTextureScaleMode(reference, SDL_ScaleModeLinear);  // as the drawer scales pictures
            SDL_RenderCopy(canvas.Renderer(), reference, nullptr, nullptr);
            SDL_DestroyTexture(reference);
            EXPECT_EQ(drawn, CentrePixel(canvas)) << c.name << (preload ? ", preloaded" : ", drawn straight away");
        }
    }
}

}  // namespace
