// A window resized (or a phone turned) while a scene is up: the canvases
// follow the new shape, so every control stays on screen and takes taps.
#include "GameFixture.h"
#include "scenes/GamePlayNodes.h"

namespace nodes = play_nodes;

namespace {

using test::GameFixture;

struct ScreenShape : GameFixture, ::testing::WithParamInterface<engine::Vec2> {};

TEST_P(ScreenShape, TheTutorialDialogStaysReachableAfterTheScreenChangesShape) {
    ASSERT_TRUE(Boot());
    Tap("TitleCanvas/Start");
    ASSERT_TRUE(RunUntilScene("GamePlayScene"));
    h.RunSeconds(2);
    ASSERT_TRUE(Shown(nodes::kTutorialDialog));

    const engine::Vec2 screen = GetParam();
    h.platform.SetScreenSize(screen);
    h.RunFrames(2);
    engine::Object* begin = h.Find(nodes::kTutorialBegin);
    ASSERT_NE(begin, nullptr);
    engine::Rect r = begin->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, screen.x);
    EXPECT_LE(r.y + r.h, screen.y);
    h.TapAt(h.CenterOf(*begin));
    EXPECT_FALSE(Shown(nodes::kTutorialDialog)) << "the dialog's button took the tap";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape,
                         ::testing::Values(engine::Vec2{1280, 720}, engine::Vec2{768, 1024}, engine::Vec2{1080, 2400}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
