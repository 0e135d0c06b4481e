/*
 * Draws the development overlay with Dear ImGui and works out when the platform must present it
 * again. Tick runs the drawers, whose Box, Label and Button calls both draw and feed a hash of the
 * frame; a changed hash marks the overlay dirty. Render later draws the finished frame and clears
 * that mark. Between ticks, HandleEvent tests presses against the button rectangles of the last
 * finished frame.
 */
#include "engine/backends/sdl/SdlDevGui.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <string>

#include "engine/backends/sdl/SdlPlatform.h"

namespace engine {
namespace {

constexpr uint64_t kInputFramesMs = 1000;  // frames keep coming this long after overlay input

/// FNV-1a over what a frame draws, to tell whether the overlay changed.
void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
}
void Mix(uint64_t& h, DevRect r, std::string_view text) {
    Mix(h, &r, sizeof r);
    Mix(h, text.data(), text.size());
}

// The right and bottom edges are outside: a button at x = 10 with width 20 takes 10 to 29 but not
// 30, so adjoining buttons never both claim a pixel.
bool Inside(DevRect r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height; }

}  // namespace

SdlDevGui::SdlDevGui(SdlPlatform& platform) : platform_(platform) {
    if (!platform.Window() || !platform.Renderer()) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(platform.Window());
    ImGui_ImplSDLRenderer_Init(platform.Renderer());
    ready_ = true;
    // Last, so that the platform is only handed an overlay whose ImGui context and backends exist.
    platform.SetOverlay(this);
}

SdlDevGui::~SdlDevGui() {
    if (!ready_) return;
    // Detached first, then torn down in reverse order of setup: both backends need the context
    // still alive.
    platform_.SetOverlay(nullptr);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool SdlDevGui::HandleEvent(const SDL_Event& e) {
    if (!ready_) return false;
    ImGui_ImplSDL2_ProcessEvent(&e);
    const bool mouse = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION;
    if (!mouse || DrawerCount() == 0) return false;
    lastInputMs_ = SDL_GetTicks64();
    dirty_ = true;  // hover and press show at once
    // Motion still goes on to the game. It must leave before the loop, as e.button is only filled
    // in for button events.
    if (e.type == SDL_MOUSEMOTION) return false;
    // A press on one of our buttons is ours, not the game's.
    for (const DevRect& r : buttons_)
        if (Inside(r, static_cast<float>(e.button.x), static_cast<float>(e.button.y))) return true;
    return false;
}

bool SdlDevGui::NeedsFrames() const {
    // Input at 5000 ms keeps frames coming up to 5999 ms.
    return ready_ && DrawerCount() > 0 && SDL_GetTicks64() - lastInputMs_ < kInputFramesMs;
}

void SdlDevGui::Tick(Engine&, float) {
    if (!ready_) return;
    if (DrawerCount() == 0) {
        if (haveFrame_) dirty_ = true;  // the last drawer went: clear the overlay
        // With this cleared, later ticks without drawers do not ask for a repaint again.
        haveFrame_ = false;
        buttons_.clear();
        return;
    }
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("##devgui", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    building_ = 1469598103934665603ull;
    // Ids follow the order of the Button calls, so they restart each frame for ImGui to know a
    // button again between press and release.
    nextId_ = 0;
    drawingButtons_.clear();
    DrawAll();
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::Render();
    haveFrame_ = true;
    buttons_.swap(drawingButtons_);
    // Only ever set here: a repaint asked for by HandleEvent stays pending until Render.
    if (building_ != contentHash_) dirty_ = true;
    contentHash_ = building_;
}

void SdlDevGui::Render(SDL_Renderer*) {
    if (haveFrame_) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    dirty_ = false;
}

void SdlDevGui::Box(DevRect r, std::string_view title) {
    Mix(building_, r, title);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 a{r.x, r.y}, b{r.x + r.width, r.y + r.height};
    dl->AddRectFilled(a, b, IM_COL32(20, 20, 24, 190), 4.0f);
    dl->AddRect(a, b, IM_COL32(255, 255, 255, 60), 4.0f);
    const std::string text(title);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    dl->PushClipRect(a, b, true);
    // Centred: a 60 pixel title in a box at x = 100, 200 wide, starts at 170. A wider title is cut
    // at both sides by the clip.
    dl->AddText({r.x + (r.width - size.x) / 2, r.y + 3}, IM_COL32(255, 255, 255, 255), text.c_str());
    dl->PopClipRect();
}

void SdlDevGui::Label(DevRect r, std::string_view text) {
    Mix(building_, r, text);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const std::string s(text);
    const ImVec2 size = ImGui::CalcTextSize(s.c_str());
    dl->PushClipRect({r.x, r.y}, {r.x + r.width, r.y + r.height}, true);
    dl->AddText({r.x + 2, r.y + (r.height - size.y) / 2}, IM_COL32(255, 255, 255, 255), s.c_str());
    dl->PopClipRect();
}

bool SdlDevGui::Button(DevRect r, std::string_view label) {
    Mix(building_, r, label);
    drawingButtons_.push_back(r);
    ImGui::SetCursorScreenPos({r.x, r.y});
    // Keeps two buttons with the same label apart.
    ImGui::PushID(nextId_++);
    const bool clicked = ImGui::Button(std::string(label).c_str(), {r.width, r.height});
    ImGui::PopID();
    return clicked;
}

}  // namespace engine
