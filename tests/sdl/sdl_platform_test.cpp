// The window backend on SDL's offscreen video driver: what it makes of the
// events an input method and a window system send.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "FrameLoop.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"

using namespace engine;

namespace {

struct SdlPlatformTest : ::testing::Test {
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Plain memory behind the window: no GL driver loaded (and none to
        // leak under the sanitizers).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SdlWindowOptions options;
        options.hidden = true;
        options.softwareRenderer = true;
        platform = std::make_unique<SdlPlatform>(options);
        ASSERT_TRUE(platform->Ok());
        engine = std::make_unique<Engine>(*platform);
        platform->PumpEvents(*engine);  // whatever the window's creation sent
    }
    void TearDown() override {
        engine.reset();
        platform.reset();
    }
    static void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = 1;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlPlatformTest, ALongCompositionArrivesWholeWithTheClauseBeingConverted) {
    // Without the extended-text hint SDL cuts a composition into 31-byte
    // pieces whose start and length say where the piece goes, not the clause.
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, SDL_FALSE));
    platform->StartTextInput({10, 10, 2, 30});
    const std::string sentence = "昨日の夜二時頃に班員を見ました";
    SDL_Event e{};
    e.type = SDL_TEXTEDITING_EXT;
    e.editExt.text = SDL_strdup(sentence.c_str());  // the receiver frees it
    e.editExt.start = 8;
    e.editExt.length = 2;
    SDL_PushEvent(&e);
    platform->PumpEvents(*engine);

    const auto& events = engine->GetInput().TextEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, TextEvent::Kind::Composition);
    EXPECT_EQ(events[0].text, sentence);
    EXPECT_EQ(events[0].start, 8);
    EXPECT_EQ(events[0].length, 2);
    platform->StopTextInput();
}

TEST_F(SdlPlatformTest, TheWindowsKeyboardFocusReachesTheInput) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    platform->PumpEvents(*engine);
    EXPECT_FALSE(engine->GetInput().WindowFocused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    platform->PumpEvents(*engine);
    EXPECT_TRUE(engine->GetInput().WindowFocused());
}

// Uncovers the window once, from inside the first frame, as a closing IME
// popup would.
struct Uncover : Component {
    bool done = false;
    void Update(float) override {
        if (std::exchange(done, true)) return;
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        e.window.windowID = 1;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlPlatformTest, AnUncoveredWindowIsDrawnAgainThoughNothingChanged) {
    engine->CreateObject("Uncover")->AddComponent<Uncover>();
    // The loop sleeps after the first frame (nothing moves) until the
    // exposure wakes it; that frame shows nothing new, and is presented.
    RunFrameLoop(*engine, *platform, 2);
    EXPECT_EQ(platform->PresentedFrames(), 2u);
}

}  // namespace
