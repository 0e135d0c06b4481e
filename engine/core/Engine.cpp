/*
 * Runs the object world: it owns the objects in generation-checked slots, delivers component
 * callbacks, and drives routines, timers, tweens, services and scenes from Step. Code holds
 * objects and components by id and serial and resolves them again before use, since a callback may
 * have destroyed them. Destroy and LoadScene only record a request; EndOfFrame carries it out once
 * the frame's callbacks are over. Creation is batched in the same spirit, so that a scene or
 * template is complete before its components wake. NextDeadlineNs tells the caller when the next
 * Step is needed.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The engine last constructed or stepped on this thread. The destructor clears it only if it still
// points to the engine going away.
thread_local Engine* g_current = nullptr;
// Incremented before use, so the first engine gets 1 and 0 is left to mean "no engine".
std::atomic<uint64_t> g_engineSerial{0};

// A store that forgets, used until the app plugs in the real one.
class NullStore final : public KeyValueStore {
public:
    // A key that was never set reads as 0.
    int32_t GetInt(std::string_view key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? 0 : it->second;
    }
    void SetInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }

private:
    std::map<std::string, int32_t, std::less<>> values_;
};
}  // namespace

// Two checks: the object id must still match its slot's generation, then the serial must belong to
// a component not yet destroyed. A destroyed component is refused here even while its memory waits
// for EndOfFrame.
Component* ResolveComponent(Engine* engine, ObjectId object, uint64_t serial) {
    Object* o = engine->Resolve(object);
    if (!o) return nullptr;
    for (auto& c : o->Components())
        if (c->Serial() == serial && !c->IsDestroyed()) return c.get();
    return nullptr;
}

Object* ResolveObject(Engine* engine, ObjectId object) { return engine->Resolve(object); }

uint64_t EngineSerial(const Engine* engine) { return engine ? engine->Serial() : 0; }

uint64_t CurrentEngineSerial() { return g_current ? g_current->Serial() : 0; }

int64_t RoutineNowNs(Engine& engine) { return engine.TimeNs(); }
uint64_t RoutineFrame(Engine& engine) { return engine.FrameCount(); }

Engine::Engine(Platform& platform)
    : platform_(platform),
      serial_(++g_engineSerial),
      tweens_(*this),
      store_(std::make_unique<NullStore>()),
      assets_(std::make_unique<Assets>(platform)),
      ui_(std::make_unique<UISystem>(*this)) {
    slots_.resize(1);  // index 0 is never used, so a zeroed id is null
    g_current = this;
    queue_.SetWakeUp([this] { platform_.WakeUp(); });
}

Engine::~Engine() {
    // Tear everything down with the usual callbacks, kept objects included.
    for (Object* root : Roots()) Destroy(root);
    EndOfFrame();
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    timers_.clear();
    queue_.SetWakeUp({});
    // Services go last, newest first: components could use them until now.
    while (!services_.empty()) services_.pop_back();
    ui_.reset();
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

// ---------------------------------------------------------------- objects

Object* Engine::CreateObject(std::string name, Object* parent) {
    // Freed slots are reused, last freed first. The slot's generation, raised by DestroyNow, goes
    // into the new id and keeps it apart from the ids of earlier occupants.
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    ObjectId id{index, slot.generation};
    slot.object.reset(new Object(*this, id, std::move(name)));
    Object* o = slot.object.get();
    o->createdSerial_ = ++createdSerial_;
    o->sceneSerial_ = sceneSerial_;
    creationOrder_.push_back(id);
    ++liveCount_;
    if (parent) {
        o->parent_ = parent->Id();
        parent->children_.push_back(id);
        // A child created under a hidden parent starts out hidden, without any activation
        // callback.
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        rootOrder_.push_back(id);
    }
    return o;
}

// An id outlives its object harmlessly: if slot 5 held generation 2 and was freed, it is now at 3,
// so {5, 2} gives null even after a new object moves in.
Object* Engine::Resolve(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation) return nullptr;
    return slot.object.get();
}

// Only marks the object and everything below it. Pointers stay valid until EndOfFrame frees them,
// but FindWithTag, updates, routines and owned timers pass over marked objects from now on.
void Engine::Destroy(Object* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    destroyPending_ = true;
    for (ObjectId cid : object->children_) Destroy(Resolve(cid));
}

void Engine::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    while (object->Parent()) object = object->Parent();
    // The mark goes on the root because ReallyLoadScene tests roots only; the whole tree therefore
    // survives, not just the object passed in.
    object->kept_ = true;
}

// With several matches, the one created first wins. Hidden objects are not found.
Object* Engine::FindWithTag(std::string_view tag) const {
    for (ObjectId id : creationOrder_)
        if (Object* o = Resolve(id); o && !o->destroying_ && o->tag_ == tag && o->ActiveInHierarchy()) return o;
    return nullptr;
}

// Hidden objects and those marked for destruction are included, in creation order.
std::vector<Object*> Engine::AllObjects() const {
    std::vector<Object*> out;
    for (ObjectId id : creationOrder_)
        if (Object* o = Resolve(id)) out.push_back(o);
    return out;
}

std::vector<Object*> Engine::Roots() const {
    std::vector<Object*> out;
    for (ObjectId id : rootOrder_)
        if (Object* o = Resolve(id)) out.push_back(o);
    return out;
}

// Outside a batch, Awake and OnEnable run before this returns. While a scene or template is being
// built, batchDepth_ is above 0 and the component waits until the outermost build ends.
void Engine::ComponentAttached(Component& c) {
    pendingAwake_.emplace_back(c.ObjectHandle(), c.Serial());
    unstarted_.emplace_back(c.ObjectHandle(), c.Serial());
    if (batchDepth_ == 0) RunPendingAwake();
}

void Engine::RunPendingAwake() {
    // Awake for all first, then OnEnable, so that every component created
    // together can find the others in its OnEnable.
    auto batch = std::move(pendingAwake_);
    // The list is emptied before any callback runs, because an Awake that attaches a component
    // comes back into this method and must find only the new one.
    pendingAwake_.clear();
    for (auto& [oid, serial] : batch)
        if (Component* c = ResolveComponent(this, oid, serial); c && !c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
    for (auto& [oid, serial] : batch)
        if (Component* c = ResolveComponent(this, oid, serial); c && !c->activeNow_ && c->IsActiveAndEnabled()) {
            // Set before the callback, so that an OnEnable which disables its own component gets a
            // matching OnDisable from ComponentEnabledChanged.
            c->activeNow_ = true;
            c->OnEnable();
        }
}

// Recomputes visibility from this object downwards. Each component's wanted state is compared with
// activeNow_, so a callback is sent only on a real change: hiding a child whose parent is already
// hidden calls nothing.
void Engine::DeliverActivation(Object& o, bool parentActive) {
    o.activeInHierarchy_ = parentActive && o.activeSelf_;
    bool active = o.activeInHierarchy_ && !o.destroying_;
    // Makes the next RunStarts look again at components that were waiting for their object to be
    // shown.
    activationChanged_ = true;
    // Walked by index, since a callback may attach components and move the vector's storage.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        // Components not yet awoken get their first OnEnable from RunPendingAwake, after Awake.
        if (!c->awoken_ || c->destroyed_) continue;
        bool should = active && c->enabled_;
        if (should == c->activeNow_) continue;
        c->activeNow_ = should;
        if (should)
            c->OnEnable();
        else
            c->OnDisable();
    }
    if (!active) StopRoutinesOf(o.Id());
    // A copy, because callbacks may add or remove children during the walk.
    auto children = o.children_;
    for (ObjectId cid : children)
        if (Object* child = Resolve(cid)) DeliverActivation(*child, active);
}

void Engine::ActiveChanged(Object& o) {
    Object* parent = o.Parent();
    DeliverActivation(o, parent ? parent->ActiveInHierarchy() : true);
}

void Engine::ComponentEnabledChanged(Component& c) {
    activationChanged_ = true;
    // Before Awake only the flag changes; RunPendingAwake reads it when it decides on OnEnable.
    if (!c.awoken_ || c.destroyed_) return;
    bool should = c.IsActiveAndEnabled();
    if (should == c.activeNow_) return;
    c.activeNow_ = should;
    if (should)
        c.OnEnable();
    else
        c.OnDisable();
}

// The callbacks run now, OnDisable before OnDestroy, but the component stays in its object's list
// until EndOfFrame. Loops over that list, and the component's own running method, can thus finish.
void Engine::DestroyComponentLater(Component& c) {
    if (c.destroyed_) return;
    if (c.activeNow_) {
        c.activeNow_ = false;
        c.OnDisable();
    }
    c.destroyed_ = true;
    c.GetObject().ComponentsChanged();
    c.OnDestroy();
    destroyPending_ = true;
}

void Engine::DestroyNow(Object* object) {
    // Callbacks first (parent before children), then the memory.
    std::vector<Object*> subtree{object};
    // The list grows while it is walked, level by level, which puts every parent ahead of its
    // children.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (ObjectId cid : subtree[i]->children_)
            if (Object* child = Resolve(cid)) subtree.push_back(child);
    // The whole subtree gets OnDisable before any part of it gets OnDestroy, so during OnDisable
    // the other objects of the subtree are still there.
    for (Object* o : subtree) {
        o->destroying_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->activeNow_) {
                c->activeNow_ = false;
                c->OnDisable();
            }
        }
    }
    for (Object* o : subtree) {
        StopRoutinesOf(o->Id());
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->destroyed_) {
                c->destroyed_ = true;
                o->ComponentsChanged();
                // A component that never had Awake gets no OnDestroy.
                if (c->awoken_) c->OnDestroy();
            }
        }
    }
    // Only the top object has to be unlinked; links inside the subtree vanish with it.
    if (Object* parent = object->Parent())
        std::erase(parent->children_, object->Id());
    else
        std::erase(rootOrder_, object->Id());
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        ObjectId id = (*it)->Id();
        Slot& slot = slots_[id.index];
        // Every id handed out for this object stops resolving here, before the destructor runs.
        // The stale entry in creationOrder_ is skipped by its readers and swept out by RunUpdates.
        ++slot.generation;
        slot.object.reset();
        freeSlots_.push_back(id.index);
        --liveCount_;
    }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not a scene of this game.");
        return;
    }
    // A second request in the same frame replaces the first; only the last scene named is loaded.
    pendingScene_ = std::string(name);
    hasPendingScene_ = true;
}

// Frees the old scene's objects before it returns, so it must not be called from a component of
// that scene; LoadScene is the way to ask from there.
void Engine::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not a scene of this game.");
        return;
    }
    ReallyLoadScene(std::string(name));
}

// The old scene is gone before the builder runs, except for kept roots. The serial goes up in
// between, so objects made by the builder carry the new scene's number.
void Engine::ReallyLoadScene(const std::string& name) {
    for (Object* root : Roots())
        if (!root->kept_) DestroyNow(root);
    activeScene_ = name;
    ++sceneSerial_;
    ++batchDepth_;
    scenes_.at(name)(*this);
    --batchDepth_;
    RunPendingAwake();
}

void Engine::RegisterPrefab(std::string path, PrefabBuilder builder) { prefabs_[std::move(path)] = std::move(builder); }

// A builder may instantiate further templates: the depth count leaves Awake to the outermost call,
// when all of them are built. An unknown path is logged and gives null.
Object* Engine::Instantiate(std::string_view path, Object* parent) {
    auto it = prefabs_.find(path);
    if (it == prefabs_.end()) {
        Log::Error("Template '" + std::string(path) + "' was not found.");
        return nullptr;
    }
    ++batchDepth_;
    Object* root = it->second(*this, parent);
    --batchDepth_;
    if (batchDepth_ == 0) RunPendingAwake();
    return root;
}

// ---------------------------------------------------------------- frame

void Engine::Step(int64_t stepNs) {
    g_current = this;
    ++frame_;
    const float realDt = static_cast<float>(stepNs * 1e-9);
    // With the clock paused, posted work, services, scene loads and layout go on, but nowNs_
    // stands still and starts, updates, routines, timers and tweens are skipped. A timer with 2 s
    // left still has 2 s left on resuming. Services get the real step, not 0.
    if (clockPaused_) {
        deltaTime_ = 0;
        queue_.Drain();
        for (size_t i = 0; i < services_.size(); ++i) services_[i]->Tick(*this, realDt);
        input_.BeginFrame();
        EndOfFrame();
        ui_->Layout();
        return;
    }
    nowNs_ += stepNs;
    deltaTime_ = static_cast<float>(stepNs * 1e-9);
    // A requested wake time that has been reached is spent; INT64_MAX stands for none.
    if (wakeAtNs_ <= nowNs_) wakeAtNs_ = INT64_MAX;

    queue_.Drain();
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->Tick(*this, realDt);
    // Touches are routed by the layout the player saw: the last frame's.
    ui_->DeliverInput();
    RunStarts();
    RunUpdates(deltaTime_);
    RunRoutines();
    RunTimers();
    tweens_.Step(deltaTime_);
    EndOfFrame();
    ui_->Layout();
}

void Engine::RunStarts() {
    // New components are looked at once; those on hidden objects wait in
    // their own list, looked at again only after something was shown or
    // enabled (hidden panels and tap areas would otherwise cost every frame).
    if (activationChanged_) {
        activationChanged_ = false;
        for (auto& entry : waitingForActive_) unstarted_.push_back(entry);
        waitingForActive_.clear();
    }
    // Taken out first, so a component created by a Start call lands in the emptied list and gets
    // its own Start in the next frame.
    auto batch = std::move(unstarted_);
    unstarted_.clear();
    for (auto& entry : batch) {
        Component* c = ResolveComponent(this, entry.first, entry.second);
        // Entries of components that are gone or already started are dropped for good.
        if (!c || c->started_) continue;
        if (!c->IsActiveAndEnabled() || !c->awoken_) {
            waitingForActive_.push_back(entry);  // starts once it becomes active
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

// Updates run in creation order. Dead ids are swept out only once they outnumber the live ones
// clearly: with 100 live objects, when the list passes 264 entries.
void Engine::RunUpdates(float dt) {
    // Objects created during this pass are appended beyond this count and are not visited until
    // the next frame.
    const size_t count = creationOrder_.size();
    for (size_t i = 0; i < count && i < creationOrder_.size(); ++i) {
        Object* o = Resolve(creationOrder_[i]);
        if (!o || o->destroying_ || !o->ActiveInHierarchy()) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            // Tested just before each call, so a component switched off by an earlier Update in
            // this frame is already skipped.
            if (c->started_ && c->activeNow_ && !c->destroyed_) c->Update(dt);
        }
    }
    // Drop ids of destroyed objects now and then, keeping creation order.
    if (creationOrder_.size() > 2 * liveCount_ + 64)
        std::erase_if(creationOrder_, [this](ObjectId id) { return Resolve(id) == nullptr; });
}

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return 0;
    // A hidden or dying owner means the routine is freed without running a single line.
    if (!owner.GetObject().ActiveInHierarchy() || owner.GetObject().destroying_) {
        handle.destroy();
        return 0;
    }
    // Must precede the first resume, which can already reach a wait.
    handle.promise().engine = this;
    RoutineId id = nextRoutine_++;
    routines_.push_back({id, owner.ObjectHandle(), handle});
    // Run to the first wait now. The entry may move while it runs (a routine
    // can start another), so find it again by id afterwards.
    handle.resume();
    for (auto& entry : routines_)
        if (entry.id == id && entry.handle && entry.handle.done()) {
            entry.handle.destroy();
            entry.handle = nullptr;
        }
    // The id is returned even when the routine finished at once; stopping it later then does
    // nothing.
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& entry : routines_)
        if (entry.id == id && entry.handle) {
            entry.handle.destroy();
            // The entry is emptied, not erased, because RunRoutines may be walking the list by
            // index. It removes empty entries when its pass is over.
            entry.handle = nullptr;
        }
}

void Engine::StopRoutinesOf(ObjectId object) {
    for (auto& entry : routines_)
        if (entry.owner == object && entry.handle) {
            entry.handle.destroy();
            entry.handle = nullptr;
        }
}

// Resumes each routine whose wait is over, once per pass. The size is read anew each time, so
// routines started during the pass are reached too.
void Engine::RunRoutines() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto handle = routines_[i].handle;
        if (!handle) continue;
        Object* owner = Resolve(routines_[i].owner);
        if (!owner || owner->destroying_ || !owner->ActiveInHierarchy()) {
            handle.destroy();
            routines_[i].handle = nullptr;
            continue;
        }
        // The wait lives inside the coroutine and changes when it resumes, so it is read only
        // before that.
        const RoutineWait& w = handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None: ready = true; break;
            case RoutineWait::Kind::Frame: ready = frame_ > w.afterFrame; break;
            // Both tests must hold: with afterFrame 10, even a wait of zero seconds cannot resume
            // before frame 11.
            case RoutineWait::Kind::Seconds: ready = frame_ > w.afterFrame && nowNs_ >= w.wakeAtNs; break;
            case RoutineWait::Kind::Until: ready = frame_ > w.afterFrame && w.until && w.until(); break;
        }
        if (!ready) continue;
        // Copied out because resuming may start another routine and move the entries.
        RoutineId id = routines_[i].id;
        handle.resume();
        // The routine may have stopped itself or started others meanwhile.
        for (auto& entry : routines_)
            if (entry.id == id && entry.handle && entry.handle.done()) {
                entry.handle.destroy();
                entry.handle = nullptr;
            }
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// The delay is rounded to whole milliseconds: 0.0166 s becomes 17 ms. The time counts from nowNs_,
// so it stands still while the clock is paused.
void Engine::CallAfter(float seconds, std::function<void()> act) {
    int64_t ms = std::llround(static_cast<double>(seconds) * 1000.0);
    timers_.push_back({nowNs_ + ms * 1'000'000, ++timerOrder_, false, {}, 0, {}, std::move(act)});
}

// The call is dropped if the owner is gone or marked for destruction when it falls due. Hiding the
// owner does not stop it.
void Engine::CallAfter(ObjectId owner, float seconds, std::function<void()> act) {
    int64_t ms = std::llround(static_cast<double>(seconds) * 1000.0);
    timers_.push_back({nowNs_ + ms * 1'000'000, ++timerOrder_, true, owner, 0, {}, std::move(act)});
}

// Rounded to the nanosecond, not the millisecond as in CallAfter. The component's serial is stored
// as well, so the call is dropped when the component alone is destroyed.
void Engine::AddInvoke(Component& owner, std::string name, float seconds, std::function<void()> method) {
    int64_t ns = static_cast<int64_t>(static_cast<double>(seconds) * 1e9 + 0.5);
    timers_.push_back({nowNs_ + ns, ++timerOrder_, true, owner.ObjectHandle(), owner.Serial(), std::move(name),
                       std::move(method)});
}

// Removes every pending call with this name, but only those of this component; others may use the
// same name.
void Engine::CancelInvoke(Component& owner, const std::string& name) {
    std::erase_if(timers_, [&](const Timer& t) {
        return t.componentSerial == owner.Serial() && t.owner == owner.ObjectHandle() && t.name == name;
    });
}

void Engine::RunTimers() {
    // Due timers are moved out before any is called, since a callback may add timers. One added
    // now waits for the next frame, even with no delay.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->dueNs <= nowNs_) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // Earliest due first; for equal times, the one added first.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.dueNs != b.dueNs ? a.dueNs < b.dueNs : a.order < b.order;
    });
    for (Timer& t : due) {
        if (t.hasOwner) {
            Object* owner = Resolve(t.owner);
            // Checked right before the call, because an earlier timer of this batch may have
            // destroyed the owner.
            if (!owner || owner->destroying_) continue;
            if (t.componentSerial && !ResolveComponent(this, t.owner, t.componentSerial)) continue;
        }
        t.act();
    }
}

// Repeats until nothing is pending, as OnDestroy may destroy more or ask for a scene, and a new
// scene's Awake may do the same.
void Engine::EndOfFrame() {
    while (destroyPending_ || hasPendingScene_) {
        while (destroyPending_) {
            // Cleared before the pass, so that a Destroy made by a callback sets it again and
            // brings another pass.
            destroyPending_ = false;
            // Whole subtrees go from their topmost destroyed object.
            for (ObjectId id : std::vector<ObjectId>(creationOrder_)) {
                Object* o = Resolve(id);
                if (!o || !o->destroying_) continue;
                Object* parent = o->Parent();
                // Its topmost marked ancestor takes it along, which keeps the order of parent
                // before child.
                if (parent && parent->destroying_) continue;
                DestroyNow(o);
            }
            // Components destroyed on their own (their object lives on).
            for (ObjectId id : creationOrder_)
                if (Object* o = Resolve(id))
                    if (std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; }))
                        o->ComponentsChanged();
        }
        if (hasPendingScene_) {
            hasPendingScene_ = false;
            // Moved to a local, since the scene being built may itself call LoadScene and
            // overwrite pendingScene_.
            std::string name = std::move(pendingScene_);
            ReallyLoadScene(name);
        }
    }
}

// Reaches hidden and disabled components too. A callback may call Destroy: that only marks, so the
// collected pointers hold.
void Engine::NotifyApplicationPause(bool paused) {
    for (Object* o : AllObjects())
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
        }
}

// Returns the earliest game time at which something is due, INT64_MAX if nothing is; busy asks for
// a frame regardless of it. With a timer due at 3 s and a routine at 2 s, the answer is 2 s.
// Active components do not count by themselves: one that needs Update at a certain time has to
// call RequestWakeAt.
int64_t Engine::NextDeadlineNs(bool& busy) const {
    busy = hasPendingScene_ || destroyPending_ || !queue_.Empty() || tweens_.Count() > 0;
    // Components in waitingForActive_ are left out on purpose: they cannot start until
    // activationChanged_ is set.
    if (!unstarted_.empty() || activationChanged_) busy = true;
    int64_t deadline = wakeAtNs_;
    for (const Timer& t : timers_) deadline = std::min(deadline, t.dueNs);
    for (const RoutineEntry& r : routines_) {
        if (!r.handle) continue;
        const RoutineWait& w = r.handle.promise().wait;
        // Only a wait in seconds has a known end. The other kinds have to be tried frame by frame.
        if (w.kind == RoutineWait::Kind::Seconds)
            deadline = std::min(deadline, w.wakeAtNs);
        else
            busy = true;
    }
    if (ui_->NeedsFrames()) busy = true;
    for (auto& service : services_)
        if (service->NeedsFrames()) busy = true;
    return deadline;
}

// The earliest request wins; Step clears it once that time is reached, so a later wake has to be
// asked for again.
void Engine::RequestWakeAt(int64_t ns) { wakeAtNs_ = std::min(wakeAtNs_, ns); }

void Engine::SetStore(std::unique_ptr<KeyValueStore> store) {
    // Null is ignored, which keeps Store() valid from construction on. Values held by the previous
    // store are not carried over.
    if (store) store_ = std::move(store);
}

KeyValueStore& Engine::Store() { return *store_; }

}  // namespace engine
