// What the backends accept from outside the game: addresses handed to the
// system's opener, picture files whose headers declare their size, and font
// files that may be damaged.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backends/common/SdlDrawer.h"
#include "engine/backends/headless/Harness.h"
#include "TestSupport.h"

namespace {
namespace fs = std::filesystem;

// An address passes when its scheme is http or https in either case, a host follows the slashes,
// and it holds no space or newline. A refused one must leave exactly one error in the log, and an
// accepted one none.
TEST(OpenUrl, OnlyHttpAndHttpsAddressesReachTheOpener) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://twitter.com/intent/tweet?text=%E3%80%8C", true},
        {"http://example.com/app-support/", true},
        {"HTTPS://example.com", true},
        {"-a /bin/sh", false},
        {"--help", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"line://msg/text/x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n-x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A new harness and log for each case, so both counts start from zero.
        engine::Harness h;
        test::LogCapture log;
        h.platform.OpenURL(c.url);
        EXPECT_EQ(h.platform.OpenedUrls().size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(log.errors.size(), c.opened ? 0u : 1u) << c.url;
    }
}

// A scratch folder of asset files, removed at the end.
class AssetFolder {
public:
    AssetFolder() {
        // mkdtemp writes the unique name over the six X's in place, so it needs a writable buffer,
        // and pattern then holds the real path.
        std::string pattern = (fs::temp_directory_path() / "zv-assets-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~AssetFolder() {
        // The overload taking an error_code does not throw on a file system error, which matters
        // inside a destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it. Binary mode keeps the bytes as given.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    fs::path path_;
};

// The first bytes of a PNG whose header declares width x height (the
// pixels are never read: the size alone must decide).
std::string PngHeader(uint32_t width, uint32_t height) {
    // The length is passed because the literal contains zero bytes, at which a plain C string
    // would end: 8 bytes of signature, 4 of chunk length and 4 of chunk type make 16.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores the sides with the high byte first: 1440 is 0x5A0 and becomes 00 00 05 A0.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace at 0. This ends
    // the 13 bytes of IHDR data.
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

TEST(PictureProbe, APictureDeclaringMoreThanTheGameDrawsIsRefusedFromItsHeader) {
    struct Case {
        uint32_t width, height;
        bool loaded;
    };
    // The limit holds for each side, not for the area: 4097 x 10 has few pixels and is still
    // refused.
    const Case cases[] = {
        {1440, 2560, true},   // the game's case scenes
        {4096, 4096, true},   // the largest accepted
        {16000, 16000, false},
        {4097, 10, false},
        {10, 0x7fffffff, false},
        {0x80000000u, 10, false},  // negative as a signed side
    };
    AssetFolder folder;
    engine::Harness h;
    h.engine.GetAssets().AddRoot(folder.Path().string());
    for (const Case& c : cases) {
        // The size makes the name unique, so every case loads a file of its own.
        const std::string name = "p" + std::to_string(c.width) + "x" + std::to_string(c.height);
        folder.Write(name + ".png", PngHeader(c.width, c.height));
        test::LogCapture log;
        engine::Sprite sprite = h.engine.GetAssets().LoadSprite(name);
        EXPECT_EQ(static_cast<bool>(sprite.file), c.loaded) << name;
        if (c.loaded) {
            EXPECT_EQ(sprite.width, static_cast<int>(c.width));
            EXPECT_EQ(sprite.height, static_cast<int>(c.height));
        }
        // For the side beyond the signed range only the refusal is checked, not the number of log
        // lines.
        if (!c.loaded && c.width <= 0x7fffffff) {
            EXPECT_EQ(log.errors.size(), 1u) << name << ": one line says why";
        }
    }
}

TEST(FontFiles, ADamagedFontIsLoggedOnceInsteadOfLeavingTextBlankInSilence) {
    AssetFolder folder;
    folder.Write("broken.ttc", "not a font at all");
    // A software renderer on a plain surface draws without a window.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    test::LogCapture log;
    {
        // The inner block destroys the drawer before the renderer it was given, while the log
        // outside it still catches whatever the drawer reports up to its end.
        const engine::FontFace broken{(folder.Path() / "broken.ttc").string(), 0};
        engine::SdlDrawer drawer(renderer, broken, broken);
        engine::DrawList list;
        list.screen = {200, 100};
        engine::DrawCommand text;
        text.kind = engine::DrawCommand::Kind::Text;
        text.rect = {0, 0, 200, 100};
        text.text = "犯人は誰だ";
        text.fontSize = 24;
        text.color = engine::Color::White();
        // Two text commands drawn twice need the font four times, yet one error is expected in
        // total.
        list.commands = {text, text};
        drawer.Draw(list);
        drawer.Draw(list);
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("broken.ttc"), std::string::npos) << log.errors[0];
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
