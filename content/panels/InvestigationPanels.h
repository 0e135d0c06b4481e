#pragma once
// The eight panel templates of the investigation scene, registered under
// "Prefabs/UIParts/<name>". Each builds its panel hidden, with its
// component wired, under the parent it is instantiated into.
namespace engine {
class Engine;
}

void RegisterInvestigationPanels(engine::Engine& e);

/// The question and culprit panels (VerdictPanels.cpp).
void RegisterVerdictPanels(engine::Engine& e);
/// The case-closed and wrong-answer panels (ResultPanels.cpp).
void RegisterResultPanels(engine::Engine& e);
