#pragma once
// The contact form's panel template: a card over a veil with a title, a
// large multi-line input with a placeholder, send and close buttons, and
// the one-button notice. Built hidden; ContactView::Show opens it.
namespace engine {
class Object;
}

/// Builds the panel under `parent` (a canvas) with its ContactView wired
/// and returns the panel root ("ContactView"). The parent's scene owns it.
engine::Object* BuildContactPanel(engine::Object* parent);
