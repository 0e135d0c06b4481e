/*
 * Walks each outermost canvas depth first into one flat list of elements, parents before children,
 * and stores with each the opacity, clip and button look it inherited. Drawing reads that list
 * forwards and hit testing reads it backwards, so what is painted last is touched first. Pointer
 * events go through the hit test to the nearest control at or above the hit, and one press record
 * per finger carries the target and scroll view from down to up. The list holds ids, resolved
 * again at each use because objects can go between layouts. Until Layout has run there is nothing
 * to draw, hit or query.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

void UISystem::Layout() {
    elements_.clear();
    index_.clear();
    Vec2 screen = engine_.GetPlatform().ScreenSize();
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
        // A canvas below another canvas is not a root: the walk from the outer one reaches it as
        // an ordinary child, so keeping it here would list it twice.
        Object* p = c->GetObject().Parent();
        bool nested = false;
        for (; p; p = p->Parent())
            if (p->GetComponent<Canvas>()) nested = true;
        if (!nested) canvases.push_back(c);
    }
    // Stable, so canvases with equal sortOrder keep the order they were found in. A higher
    // sortOrder comes later in the list, which puts it on top for drawing and first for touches.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : canvases) {
        Object& o = canvas->GetObject();
        auto* scaler = o.GetComponent<CanvasScaler>();
        if (scaler && scaler->matchForScreen) scaler->matchWidthOrHeight = scaler->matchForScreen(screen);
        float scale = scaler ? scaler->ScaleFor(screen) : 1.f;
        canvas->scaleFactor_ = scale;
        // Rectangles are computed in canvas units and only the transform goes back to pixels: a
        // screen 1080 pixels wide at scale 2 is laid out 540 units wide.
        Vec2 size = screen / scale;
        Rect rect{0, 0, size.x, size.y};
        Affine toScreen = Affine::Scale({scale, scale});
        if (auto* rt = o.GetComponent<RectTransform>()) {
            rt->size_ = size;
            rect = rt->LocalRect();
            // The origin of an element's own space is its pivot, so the canvas is shifted by its
            // pivot's share of the size: with pivot 0.5 and a width of 540 units, by 270.
            rt->toScreen_ = toScreen * Affine::Translate({rt->pivot.x * size.x, rt->pivot.y * size.y});
            toScreen = rt->toScreen_;
        }
        float alpha = 1;
        bool blocks = true, interactable = true;
        if (auto* g = o.GetComponent<CanvasGroup>()) {
            alpha *= g->alpha;
            blocks = g->blocksRaycasts;
            interactable = g->interactable;
        }
        index_[o.Id().index] = elements_.size();
        elements_.push_back({o.Id(), alpha, blocks, interactable, false, {}, {}});
        // Loops over a copy of the child ids, so the loop does not depend on the list staying
        // unchanged during the visits.
        for (ObjectId cid : std::vector<ObjectId>(o.Children()))
            if (Object* child = engine_.Resolve(cid))
                Visit(*child, rect, toScreen, alpha, blocks, interactable, false, {}, {});
    }
}

// Works top down: an element's rectangle, transform and inherited state are settled before its
// children are visited, because theirs are computed from them. The state is passed by value, so
// what one child changes does not reach its siblings.
void UISystem::Visit(Object& o, Rect pr, const Affine& parentToScreen, float alpha, bool blocks,
                     bool interactable, bool clipped, Rect clip, Look look) {
    // Leaves out the whole subtree, so nothing below an inactive or dying object is drawn or hit.
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    Rect rect = pr;
    Affine toScreen = parentToScreen;
    auto* rt = o.GetComponent<RectTransform>();
    // Has to run before the rectangle is computed below, which uses the sizeDelta written here.
    // Rows are rounded up: 7 active children in 3 columns give (7 + 2) / 3 = 3 rows. Gaps count
    // only between cells, so 3 columns have 2. Without active children just the padding remains.
    if (auto* grid = o.GetComponent<GridLayout>(); grid && grid->fitContent && rt) {
        int n = 0;
        for (ObjectId cid : o.Children())
            if (Object* c = engine_.Resolve(cid); c && c->ActiveSelf()) ++n;
        int cols = grid->columns > 0 ? grid->columns : 1;
        int rows = (n + cols - 1) / cols;
        int usedCols = std::min(n, cols);
        rt->sizeDelta = {grid->padding.x * 2 + usedCols * grid->cellSize.x + std::max(0, usedCols - 1) * grid->spacing.x,
                         grid->padding.y * 2 + rows * grid->cellSize.y + std::max(0, rows - 1) * grid->spacing.y};
    }
    if (rt) {
        // Anchors are fractions of the parent's rectangle, and sizeDelta is added to the span
        // between them. In a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give a width
        // of 380; equal anchors give a span of 0, so sizeDelta is then the whole size.
        Rect a{pr.x + pr.w * rt->anchorMin.x, pr.y + pr.h * rt->anchorMin.y,
               pr.w * (rt->anchorMax.x - rt->anchorMin.x), pr.h * (rt->anchorMax.y - rt->anchorMin.y)};
        Vec2 size{a.w + rt->sizeDelta.x, a.h + rt->sizeDelta.y};
        // localPosition counts from the pivot's share of the anchor span: with a span from 0 to
        // 400 and pivot 0.5, a localPosition.x of 10 puts the pivot at 210.
        Vec2 pivotPos{a.x + a.w * rt->pivot.x + o.localPosition.x, a.y + a.h * rt->pivot.y + o.localPosition.y};
        rt->size_ = size;
        rt->laidOutPosition_ = o.localPosition;
        // Applied from right to left: a point is scaled and turned about the pivot, then moved
        // into the parent's space, then taken to the screen. Another order would turn or scale the
        // offset as well.
        toScreen = parentToScreen * Affine::Translate(pivotPos) * Affine::Rotate(o.localEulerAngles.z) *
                   Affine::Scale({o.localScale.x, o.localScale.y});
        rt->toScreen_ = toScreen;
        rect = rt->LocalRect();
    } else {
        // Without a rect transform the object still passes on its position, rotation and scale,
        // but its children are anchored to the rectangle handed down from above.
        toScreen = parentToScreen * Affine::Translate({o.localPosition.x, o.localPosition.y}) *
                   Affine::Rotate(o.localEulerAngles.z) * Affine::Scale({o.localScale.x, o.localScale.y});
    }
    // Opacity multiplies down the tree, so 0.5 inside 0.5 gives 0.25. The two flags can only be
    // switched off: an inner group cannot give back what an outer one took away.
    if (auto* g = o.GetComponent<CanvasGroup>()) {
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
        interactable = interactable && g->interactable;
    }
    // The look is handed on to the children, so a label changes with its button. Pressed wins over
    // hovered; nested pressed tints multiply, while nested hovers keep the strongest. A button
    // disabled by itself or by a group shows neither.
    if (auto* b = o.GetComponent<Button>(); b && b->interactable && interactable) {
        if (b->pressed_) look.tint = {look.tint.r * b->pressedTint.r, look.tint.g * b->pressedTint.g,
                                      look.tint.b * b->pressedTint.b, look.tint.a * b->pressedTint.a};
        else if (b->hovered_) look.lighten = std::max(look.lighten, b->hoverLighten);
    }
    index_[o.Id().index] = elements_.size();
    elements_.push_back({o.Id(), alpha, blocks, interactable, clipped, clip, look});
    // The element was stored above with the clip it inherited, so a mask cuts its descendants and
    // not its own graphic. Nested masks narrow to the area they share.
    if (o.GetComponent<RectMask>() && rt) {
        Rect r = rt->ScreenRect();
        clip = clipped ? clip.Intersect(r) : r;
        clipped = true;
    }
    if (auto* grid = o.GetComponent<GridLayout>()) {
        int cols = grid->columns;
        // Without a fixed count, takes as many columns as fit. The last cell needs no gap after
        // it, hence the added spacing: width 320, padding 10, cells of 100 and spacing 5 give (320
        // - 10 + 5) / 105 = 3. The minimum of 1 also keeps the division by cols below from
        // failing.
        if (cols <= 0) cols = std::max(1, static_cast<int>((rect.w - grid->padding.x + grid->spacing.x) /
                                                           (grid->cellSize.x + grid->spacing.x)));
        int k = 0;
        for (ObjectId cid : o.Children()) {
            Object* c = engine_.Resolve(cid);
            if (!c || !c->ActiveSelf()) continue;
            // Written before the children are visited, because their own Visit reads these values.
            // Anchors at 0 make the position count from the parent rectangle's corner, and the
            // pivot's share is added because localPosition places the pivot. With 3 columns, k = 4
            // lands in column 1, row 1; padding 10, cells of 100, spacing 5 and pivot 0.5 give x =
            // 10 + 105 + 50 = 165.
            if (auto* crt = c->GetComponent<RectTransform>()) {
                int col = k % cols, row = k / cols;
                crt->anchorMin = crt->anchorMax = {0, 0};
                crt->sizeDelta = grid->cellSize;
                c->localPosition.x = grid->padding.x + col * (grid->cellSize.x + grid->spacing.x) +
                                     grid->cellSize.x * crt->pivot.x;
                c->localPosition.y = grid->padding.y + row * (grid->cellSize.y + grid->spacing.y) +
                                     grid->cellSize.y * crt->pivot.y;
            }
            // An active child without a rect transform still uses up a cell, which agrees with the
            // count taken for fitContent.
            ++k;
        }
    }
    for (ObjectId cid : std::vector<ObjectId>(o.Children()))
        if (Object* child = engine_.Resolve(cid))
            Visit(*child, rect, toScreen, alpha, blocks, interactable, clipped, clip, look);
}

DrawList UISystem::BuildDrawList() const {
    DrawList list;
    list.screen = engine_.GetPlatform().ScreenSize();
    list.scene = engine_.SceneSerial();
    list.timeNs = engine_.TimeNs();
    for (const Element& e : elements_) {
        Object* o = engine_.Resolve(e.id);
        if (!o) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        // One element can add several commands, in the order of its components, or none.
        for (auto& comp : o->Components()) {
            if (!comp->Enabled() || comp->IsDestroyed()) continue;
            DrawCommand cmd;
            cmd.source = e.id;
            cmd.toScreen = rt->ToScreen();
            cmd.rect = rt->LocalRect();
            cmd.clipped = e.clipped;
            cmd.clip = e.clip;
            if (auto* img = dynamic_cast<Image*>(comp.get())) {
                // An image without a sprite becomes a plain coloured rectangle.
                cmd.kind = img->sprite ? DrawCommand::Kind::Image : DrawCommand::Kind::Rect;
                cmd.color = img->color;
                cmd.sprite = img->sprite;
                cmd.preserveAspect = img->preserveAspect;
                cmd.cornerRadius = img->cornerRadius;
            } else if (auto* txt = dynamic_cast<Text*>(comp.get())) {
                if (txt->text.empty()) continue;
                cmd.kind = DrawCommand::Kind::Text;
                cmd.color = txt->color;
                cmd.text = txt->text;
                cmd.fontSize = txt->fontSize;
                cmd.lineSpacing = txt->lineSpacing;
                cmd.hAlign = txt->hAlign;
                cmd.vAlign = txt->vAlign;
                cmd.wrap = txt->wrap;
                cmd.bold = txt->bold;
            } else {
                continue;
            }
            cmd.color = {cmd.color.r * e.look.tint.r, cmd.color.g * e.look.tint.g, cmd.color.b * e.look.tint.b,
                         cmd.color.a * e.look.tint.a};
            // Lightening comes after the tint and moves each channel part of the way to white: 0.6
            // with lighten 0.25 becomes 0.6 + 0.4 * 0.25 = 0.7. Alpha is left alone.
            if (e.look.lighten > 0) {
                cmd.color.r += (1 - cmd.color.r) * e.look.lighten;
                cmd.color.g += (1 - cmd.color.g) * e.look.lighten;
                cmd.color.b += (1 - cmd.color.b) * e.look.lighten;
            }
            cmd.color.a *= e.alpha;
            // Dropping an invisible command affects drawing only. HitTest does not look at
            // opacity, so a transparent graphic can still catch touches.
            if (cmd.color.a <= 0.f) continue;
            list.commands.push_back(std::move(cmd));
        }
    }
    return list;
}

const UISystem::Element* UISystem::Find(const Object* object) const {
    if (!object) return nullptr;
    auto it = index_.find(object->Id().index);
    if (it == index_.end() || it->second >= elements_.size()) return nullptr;
    const Element& e = elements_[it->second];
    // The index is keyed by slot alone, so the full ids are compared: an object that took over a
    // slot since the last layout is not mistaken for the one laid out there.
    return e.id == object->Id() ? &e : nullptr;
}

Object* UISystem::HitTest(Vec2 p) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        // An element that does not block, is clipped away at this point or has no graphic that
        // takes touches lets the point fall through to what lies below it.
        if (!it->blocks) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        Object* o = engine_.Resolve(it->id);
        // The list can be older than the object's state: one switched off since the layout must
        // not take a touch.
        if (!o || !o->ActiveInHierarchy()) continue;
        auto* g = o->GetComponent<Graphic>();
        if (!g || !g->raycastTarget || !g->Enabled()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (rt && rt->ContainsScreenPoint(p)) return o;
    }
    return nullptr;
}

// Splits off the first name and leaves the rest to the root's own Find. Roots can share a name, so
// one that lacks the rest of the path does not end the search.
Object* UISystem::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Object* root : engine_.Roots()) {
        if (root->Name() != head || root->IsDestroying()) continue;
        if (slash == std::string_view::npos) return root;
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool UISystem::IsShown(const Object* object) const { return EffectiveAlpha(object) > 0.f; }

float UISystem::EffectiveAlpha(const Object* object) const {
    const Element* e = Find(object);
    // Find has already rejected null, so the object is touched only when it has an element. One
    // switched off since the layout counts as 0 at once.
    if (!e || !object->ActiveInHierarchy()) return 0.f;
    return e->alpha;
}

std::vector<std::string> UISystem::ShownTexts() const {
    std::vector<std::string> out;
    for (const Element& e : elements_) {
        Object* o = engine_.Resolve(e.id);
        if (!o || e.alpha <= 0) continue;
        if (auto* t = o->GetComponent<Text>(); t && t->Enabled() && !t->text.empty() && t->color.a > 0)
            out.push_back(t->text);
    }
    return out;
}

bool UISystem::NeedsFrames() const {
    for (ScrollView* s : engine_.FindObjectsOfType<ScrollView>()) {
        Vec2 v = s->Velocity();
        if (s->Dragging() || v.x != 0 || v.y != 0) return true;
    }
    // A finger that is held still counts too: its press stays here until its up event.
    return !presses_.empty();
}

void UISystem::DeliverInput() {
    Input& input = engine_.GetInput();
    // Pointers go before text, so a tap that moves the focus decides where this frame's text goes.
    for (const PointerEvent& e : input.PointerEvents()) {
        switch (e.kind) {
            case PointerEvent::Kind::Down: Down(e.fingerId, e.position); break;
            case PointerEvent::Kind::Move: Move(e.fingerId, e.position); break;
            case PointerEvent::Kind::Up: Up(e.fingerId, e.position); break;
        }
    }
    UpdateHover();
    Object* f = engine_.Resolve(focused_);
    auto* field = f ? f->GetComponent<InputField>() : nullptr;
    if (!field || !field->Focused()) return;
    for (const TextEvent& t : input.TextEvents()) {
        switch (t.kind) {
            case TextEvent::Kind::Commit: field->Commit(t.text); break;
            case TextEvent::Kind::Composition: field->Compose(t.text, t.start, t.length); break;
            case TextEvent::Kind::Key:
                switch (t.key) {
                    case EditKey::Backspace: field->Backspace(); break;
                    case EditKey::Delete: field->Delete(); break;
                    case EditKey::Enter: field->Enter(); break;
                    // The remaining keys are passed on as numbers, so the values of EditKey and
                    // what MoveCaret accepts have to agree.
                    default: field->MoveCaret(static_cast<int>(t.key)); break;
                }
                break;
        }
    }
}

void UISystem::UpdateHover() {
    Vec2 p;
    // No hover look while a finger or button is down: the press look shows.
    const bool hovering = engine_.GetInput().HoverPosition(p) && presses_.empty();
    // A resting pointer hovers what it hovered: the hit test runs only when
    // it moved, came or went, a press began or ended, or its control is gone.
    if (hovering == hoverTested_ && (!hovering || p == hoverPoint_) &&
        (hovered_.IsNull() || engine_.Resolve(hovered_)))
        return;
    hoverTested_ = hovering;
    hoverPoint_ = p;
    // Keeps the control and not the graphic that was hit, so moving from a button's label to its
    // background changes nothing.
    const ObjectId now = hovering ? ControlFor(HitTest(p)) : ObjectId{};
    if (now == hovered_) return;
    if (Object* o = engine_.Resolve(hovered_))
        if (auto* b = o->GetComponent<Button>()) b->hovered_ = false;
    hovered_ = now;
    if (Object* o = engine_.Resolve(hovered_))
        if (auto* b = o->GetComponent<Button>()) b->hovered_ = true;
}

void UISystem::InputFocused(ObjectId field) {
    if (field == focused_) return;
    // The new focus is stored before the old input is blurred, so whatever runs inside Blur
    // already finds it in place.
    const ObjectId previous = std::exchange(focused_, field);
    if (Object* p = engine_.Resolve(previous))
        if (auto* old = p->GetComponent<InputField>()) old->Blur();
}

ObjectId UISystem::ControlFor(Object* hit) const {
    for (Object* o = hit; o; o = o->Parent()) {
        const Element* e = Find(o);
        // A parent that is not interactable is passed over, not a stop: the search goes on above
        // it. The same holds for a disabled button, so a control around it can take the press.
        if (!e || !e->interactable) continue;
        auto* button = o->GetComponent<Button>();
        if ((button && button->interactable && button->IsActiveAndEnabled()) || o->GetComponent<PointerHandler>() ||
            o->GetComponent<InputField>())
            return o->Id();
    }
    return {};
}

std::vector<UISystem::TapTarget> UISystem::TapTargets() const {
    std::vector<TapTarget> out;
    const Vec2 screen = engine_.GetPlatform().ScreenSize();
    const Rect whole{0, 0, screen.x, screen.y};
    for (const Element& e : elements_) {
        if (!e.interactable || !e.blocks || e.alpha <= 0.f) continue;
        Object* o = engine_.Resolve(e.id);
        if (!o || !o->ActiveInHierarchy()) continue;
        auto* button = o->GetComponent<Button>();
        bool control = (button && button->interactable && button->IsActiveAndEnabled()) ||
                       o->GetComponent<PointerHandler>() || o->GetComponent<InputField>();
        auto* rt = o->GetComponent<RectTransform>();
        if (!control || !rt) continue;
        // The centre is taken from the part that can be seen. A button 100 wide that starts at x =
        // -40 shows from 0 to 60, so its point is at 30.
        Rect r = rt->ScreenRect().Intersect(whole);
        if (e.clipped) r = r.Intersect(e.clip);
        if (r.w <= 0 || r.h <= 0) continue;
        Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
        // Asks what a real press would ask. A control covered at its centre by another one is left
        // out, while a hit on its own label still counts because ControlFor climbs to it.
        if (ControlFor(HitTest(c)) == e.id) out.push_back({e.id, c});
    }
    return out;
}

void UISystem::Down(int finger, Vec2 p) {
    Press press{{}, {}, p, p, false};
    Object* hit = HitTest(p);
    press.target = ControlFor(hit);
    // The nearest scroll view is sought apart from the target, so a finger that lands on a button
    // in a list can still turn into a drag of the list.
    for (Object* o = hit; o; o = o->Parent()) {
        if (press.scroller.IsNull())
            if (auto* s = o->GetComponent<ScrollView>(); s && s->IsActiveAndEnabled()) press.scroller = o->Id();
    }
    // A tap anywhere but the focused input takes the focus away.
    if (Object* f = engine_.Resolve(focused_); f && press.target != focused_) {
        if (auto* field = f->GetComponent<InputField>()) field->Blur();
        focused_ = {};
    }
    if (Object* t = engine_.Resolve(press.target)) {
        if (auto* b = t->GetComponent<Button>()) b->pressed_ = true;
        if (auto* h = t->GetComponent<PointerHandler>(); h && h->onDown) h->onDown(p);
    }
    // Stored even when nothing was hit, so that presses_ being empty means no finger is down. A
    // second down of the same finger replaces its press.
    presses_[finger] = press;
}

void UISystem::Move(int finger, Vec2 p) {
    auto it = presses_.find(finger);
    if (it == presses_.end()) return;
    Press& press = it->second;
    auto* scroller = engine_.Resolve(press.scroller) ? engine_.Resolve(press.scroller)->GetComponent<ScrollView>() : nullptr;
    // Up to and including dragThreshold the press is still a tap: with 12, a distance of 12 does
    // nothing and 13 starts the drag.
    if (!press.dragging && scroller && (p - press.start).Length() > dragThreshold) {
        bool taken = false;  // one finger drags a scroll view at a time
        for (auto& [f, other] : presses_)
            if (f != finger && other.dragging && other.scroller == press.scroller) taken = true;
        if (!taken) {
            press.dragging = true;
            // From here on the press is no tap any more: the button is released and the target
            // cleared, so Up has nothing to click.
            if (Object* t = engine_.Resolve(press.target))
                if (auto* b = t->GetComponent<Button>()) b->pressed_ = false;
            press.target = {};
            scroller->BeginDrag();
        }
    }
    // Also runs in the call that began the drag. It passes the step since the last event, not the
    // distance used up by the threshold, so the content does not jump.
    if (press.dragging && scroller) scroller->Drag(p - press.last, engine_.DeltaTime());
    // Outside a scroll view, a drag in the focused input scrolls its text.
    Object* target = scroller ? nullptr : engine_.Resolve(press.target);
    if (auto* field = target ? target->GetComponent<InputField>() : nullptr; field && field->Focused()) {
        // This drag keeps its target, but Up returns early for a dragged press, so scrolling the
        // text does not end in Focus and TapAt.
        if ((p - press.start).Length() > dragThreshold) press.dragging = true;
        if (press.dragging) field->ScrollBy(p.y - press.last.y);
    }
    press.last = p;
}

void UISystem::Up(int finger, Vec2 p) {
    auto it = presses_.find(finger);
    if (it == presses_.end()) return;
    // Copied and erased before any handler runs, so a handler finds this finger already gone and
    // the iterator is not used again.
    Press press = it->second;
    presses_.erase(it);
    if (press.dragging) {
        if (Object* s = engine_.Resolve(press.scroller))
            if (auto* sv = s->GetComponent<ScrollView>()) sv->EndDrag();
        return;
    }
    Object* target = engine_.Resolve(press.target);
    if (!target) return;
    if (auto* b = target->GetComponent<Button>()) b->pressed_ = false;
    bool over = false;
    // Climbs from what lies under the release point, so letting go on a button's label counts as
    // being over the button. Sliding off it cancels the tap.
    for (Object* o = HitTest(p); o; o = o->Parent())
        if (o == target) over = true;
    if (!over) return;
    if (auto* field = target->GetComponent<InputField>()) {
        field->Focus();
        field->TapAt(p);
        return;
    }
    // An object with both a handler and a button gets both calls, the handler's first.
    if (auto* h = target->GetComponent<PointerHandler>(); h && h->onClick) h->onClick(p);
    if (auto* b = target->GetComponent<Button>(); b && b->IsActiveAndEnabled()) b->Click();
}

}  // namespace engine
