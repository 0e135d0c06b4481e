#pragma once
// The success effect of a right verdict, built on the scene's effect canvas:
// a crimson "事件解決" stamp slams onto the screen, a shock ring spreads, and
// a band of light sweeps across, over 3.5 s. It replays each time the canvas
// is shown.
namespace engine {
class Object;
}

void BuildSolvedEffect(engine::Object* canvasEffect);
