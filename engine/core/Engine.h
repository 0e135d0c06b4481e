#pragma once
// The engine: scene objects, scenes, the frame loop and its clocks, delayed
// calls, routines, tweens and the main-thread queue. It owns the services a
// backend plugs in (input, assets, UI, store, device information).
//
// One frame (Engine::Step), in this order:
//   1. the game clock advances by the frame's step (unless paused);
//   2. work posted from other threads runs (MainThreadQueue);
//   3. input is delivered: UI presses, drags and clicks, back events;
//   4. Start() for components that have not started;
//   5. Update(dt) for every active component, in creation order;
//   6. routines whose wait is over resume; delayed calls and Invokes that
//      are due fire (in due order);
//   7. tweens advance;
//   8. end of frame: destroyed objects go (OnDisable, OnDestroy), then a
//      requested scene load happens (the new scene's Awake/OnEnable run now,
//      its Start in the next frame's step 4);
//   9. UI layout; the backend draws.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/core/Tween.h"

namespace engine {

class Component;
class Object;
class KeyValueStore;
class Assets;
class UISystem;
class Platform;
class AudioSystem;
class DevGui;

/// Builds a scene's objects (scene content). Runs inside a load: the
/// components it creates get Awake only after it returns.
using SceneBuilder = std::function<void(Engine&)>;
/// Builds a template's objects under `parent` and returns the template's root.
using PrefabBuilder = std::function<Object*(Engine&, Object* parent)>;

class Engine {
public:
    /// The engine uses `platform` (owned by the caller, who keeps it alive
    /// longer than the engine) for the screen, the clock step and events.
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this thread, for the few static helpers that have no
    /// object to start from. Null when none exists.
    static Engine* Current();
    /// Unique over the process, never reused: handles compare it so that a
    /// handle from an engine that is gone reads as empty.
    uint64_t Serial() const { return serial_; }

    // ---- objects ----
    /// Creates an active object under `parent` (nullptr: a root of the
    /// current scene). The engine owns it.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    /// The live object named by id, or nullptr once it is destroyed.
    Object* Resolve(ObjectId id) const;
    /// Destroys the object and its subtree at the end of the frame.
    void Destroy(Object* object);
    /// Keeps the object (a root) across scene loads.
    void DontDestroyOnLoad(Object* object);
    /// The first active object with this tag, in creation order; nullptr if none.
    Object* FindWithTag(std::string_view tag) const;
    /// The first component of type T on an active object, in creation order.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    /// Live objects in creation order (roots and children alike).
    std::vector<Object*> AllObjects() const;
    size_t ObjectCount() const { return liveCount_; }
    /// Root objects in sibling order (kept objects included).
    std::vector<Object*> Roots() const;

    // ---- scenes and templates ----
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Replaces the current scene at the end of this frame; only kept objects
    /// survive. An unknown name logs an error and leaves the current scene.
    void LoadScene(std::string_view name);
    /// Loads a scene now (used to boot, before the first frame).
    void LoadSceneNow(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    /// Counts scene loads: a new value for every scene loaded, the same one again included.
    uint64_t SceneSerial() const { return sceneSerial_; }
    void RegisterPrefab(std::string path, PrefabBuilder builder);
    /// Builds the template at `path` under `parent`, keeping its local
    /// layout; nullptr (and an error line) when there is no such template.
    Object* Instantiate(std::string_view path, Object* parent);

    // ---- time ----
    /// One frame with the given step (nanoseconds of game time).
    void Step(int64_t stepNs);
    /// Game time in seconds since start; stops while paused.
    double Time() const { return nowNs_ * 1e-9; }
    int64_t TimeNs() const { return nowNs_; }
    float DeltaTime() const { return deltaTime_; }
    uint64_t FrameCount() const { return frame_; }
    /// Pauses the game clock, routines, delayed calls, tweens and input
    /// (a full-screen ad is up). Components still get OnApplicationPause.
    void SetClockPaused(bool paused) { clockPaused_ = paused; }
    bool ClockPaused() const { return clockPaused_; }
    /// Sends OnApplicationPause(paused) to every live component.
    void NotifyApplicationPause(bool paused);

    /// Calls `act` once, from the frame loop, after `seconds` (taken to the
    /// nearest millisecond). Not tied to any object: it fires even after a
    /// scene change. With `owner`, it is cancelled if the owner is destroyed.
    void CallAfter(float seconds, std::function<void()> act);
    void CallAfter(ObjectId owner, float seconds, std::function<void()> act);
    size_t PendingCalls() const { return timers_.size(); }

    /// The earliest game time (ns) at which something is due (a delayed call,
    /// a routine's timed wait); INT64_MAX when nothing is. `busy` is true
    /// when something needs the very next frame (a tween, a routine waiting
    /// a frame, a scene load, posted work, an unstarted component).
    int64_t NextDeadlineNs(bool& busy) const;
    /// Asks for frames until `ns` (a component that polls with its Update).
    void RequestWakeAt(int64_t ns);

    MainThreadQueue& Queue() { return queue_; }
    Tweens& GetTweens() { return tweens_; }
    Input& GetInput() { return input_; }
    Platform& GetPlatform() { return platform_; }

    // ---- services plugged in by the app or a test ----
    void SetStore(std::unique_ptr<KeyValueStore> store);
    KeyValueStore& Store();
    /// Plugs in a service of type T (one per type), replacing an earlier one.
    template <class T>
    T& SetService(std::unique_ptr<T> service) {
        T& ref = *service;
        for (auto& entry : services_)
            if (dynamic_cast<T*>(entry.get())) {
                entry = std::move(service);
                return ref;
            }
        services_.push_back(std::move(service));
        return ref;
    }
    /// Plugs in a service after the others, replacing none (a tool of its
    /// own kind: a development panel, a self-player).
    Service& AddService(std::unique_ptr<Service> service) {
        services_.push_back(std::move(service));
        return *services_.back();
    }
    /// The service of type T, or nullptr when none was plugged in.
    template <class T>
    T* GetService() const {
        for (auto& entry : services_)
            if (auto* t = dynamic_cast<T*>(entry.get())) return t;
        return nullptr;
    }
    Assets& GetAssets() { return *assets_; }
    UISystem& UI() { return *ui_; }

    // ---- used by Component ----
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(ObjectId object);
    void AddInvoke(Component& owner, std::string name, float seconds, std::function<void()> method);
    void CancelInvoke(Component& owner, const std::string& name);
    void ComponentEnabledChanged(Component& c);
    void ActiveChanged(Object& o);
    void DestroyComponentLater(Component& c);
    uint64_t NextComponentSerial() { return ++componentSerial_; }
    void ComponentAttached(Component& c);

private:
    friend class Object;
    struct Slot {
        uint32_t generation = 1;
        std::unique_ptr<Object> object;
    };
    struct Timer {
        int64_t dueNs;
        uint64_t order;
        bool hasOwner;
        ObjectId owner;
        uint64_t componentSerial;  // Invoke: cancelled with its component
        std::string name;
        std::function<void()> act;
    };
    struct RoutineEntry {
        RoutineId id;
        ObjectId owner;
        std::coroutine_handle<Routine::promise_type> handle;
    };

    void RunPendingAwake();
    void DeliverActivation(Object& o, bool parentActive);
    void RunStarts();
    void RunUpdates(float dt);
    void RunRoutines();
    void RunTimers();
    void EndOfFrame();
    void DestroyNow(Object* object);
    void ReallyLoadScene(const std::string& name);
    void ResumeRoutine(RoutineEntry& entry);

    Platform& platform_;
    uint64_t serial_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<ObjectId> creationOrder_;
    size_t liveCount_ = 0;
    uint64_t createdSerial_ = 0;
    uint64_t componentSerial_ = 0;
    std::vector<ObjectId> rootOrder_;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, PrefabBuilder, std::less<>> prefabs_;
    std::string activeScene_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    uint64_t sceneSerial_ = 0;
    int batchDepth_ = 0;
    std::vector<std::pair<ObjectId, uint64_t>> pendingAwake_;
    std::vector<std::pair<ObjectId, uint64_t>> unstarted_;
    std::vector<std::pair<ObjectId, uint64_t>> waitingForActive_;
    bool activationChanged_ = false;
    bool destroyPending_ = false;

    int64_t nowNs_ = 0;
    float deltaTime_ = 0;
    uint64_t frame_ = 0;
    bool clockPaused_ = false;
    int64_t wakeAtNs_ = INT64_MAX;

    std::vector<Timer> timers_;
    uint64_t timerOrder_ = 0;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutine_ = 1;

    MainThreadQueue queue_;
    Tweens tweens_;
    Input input_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<UISystem> ui_;
    std::vector<std::unique_ptr<Service>> services_;
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {

template <class T>
T* Engine::FindObjectOfType() const {
    for (ObjectId id : creationOrder_)
        if (Object* o = Resolve(id); o && !o->IsDestroying() && o->ActiveInHierarchy())
            if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
    std::vector<T*> out;
    for (ObjectId id : creationOrder_)
        if (Object* o = Resolve(id); o && !o->IsDestroying() && o->ActiveInHierarchy())
            if (auto* t = o->GetComponent<T>()) out.push_back(t);
    return out;
}

}  // namespace engine
