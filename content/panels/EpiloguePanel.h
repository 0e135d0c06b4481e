#pragma once
// The epilogue's template: a paper card over a darkened screen with the
// epilogue's title, the page's narration, a page count and the buttons to
// turn back and on. Built hidden; EpilogueView::Open shows it.
namespace engine {
class Object;
}

/// Builds the panel under `parent` (a canvas) with its EpilogueView wired
/// and returns the panel root ("Epilogue"). The parent's scene owns it.
engine::Object* BuildEpiloguePanel(engine::Object* parent);
