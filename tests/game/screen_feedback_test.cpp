// What the screens answer a player's touch with: pressed and hover looks in
// the game's palette.
#include "GameFixture.h"
#include "engine/ui/Image.h"
#include "ui/Style.h"

namespace {

using test::GameFixture;

struct Feedback : GameFixture {
    engine::Color Drawn(const std::string& path) {
        engine::Object* o = h.Find(path);
        if (!o) return engine::Color::Clear();
        h.engine.UI().Layout();
        for (const engine::DrawCommand& c : h.engine.UI().BuildDrawList().commands)
            if (c.source == o->Id()) return c.color;
        return engine::Color::Clear();
    }
};

TEST_F(Feedback, HoldingStartDarkensItInThePaletteAndAMouseOverALinkLightensIt) {
    ASSERT_TRUE(Boot());
    const engine::Vec2 start = h.CenterOf(*h.Find("TitleCanvas/Start"));
    h.platform.FingerDown(0, start);
    h.RunFrames(3);
    const engine::Color held = Drawn("TitleCanvas/Start");
    EXPECT_NEAR(held.r, style::Crimson.r * style::PressedTint.r, 1e-4);
    EXPECT_NEAR(held.b, style::Crimson.b * style::PressedTint.b, 1e-4);
    h.platform.PointerAt({1, 1});
    h.platform.FingerMove(0, {1, 1});  // slid off: no tap, the look goes
    h.platform.FingerUp(0, {1, 1});
    h.RunFrames(1);
    EXPECT_EQ(Drawn("TitleCanvas/Start"), style::Crimson);
    EXPECT_EQ(h.engine.ActiveSceneName(), "TitleScene");

    h.platform.PointerAt(h.CenterOf(*h.Find("TitleCanvas/Link3")));
    h.RunFrames(1);
    const engine::Color face = h.Find("TitleCanvas/Link3")->GetComponent<engine::Image>()->color;
    const engine::Color over = Drawn("TitleCanvas/Link3");
    EXPECT_NEAR(over.g, face.g + (1 - face.g) * style::HoverLighten, 1e-4);
}

}  // namespace
