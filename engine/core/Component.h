#pragma once
// Components: the behaviour attached to scene objects.
//
// Lifecycle, in this order (engine/core/Engine.h gives the whole frame):
//   Awake()        once, when the component is created. Components created
//                  together (a scene being loaded, a template being
//                  instantiated) all get Awake before any gets OnEnable.
//   OnEnable()     each time it becomes active (object active in hierarchy
//                  and component enabled), the first time right after Awake.
//   Start()        once, before its first Update, at the start of the next
//                  update phase. All objects of a newly loaded scene have had
//                  Awake before any of them gets Start.
//   Update(dt)     every frame while active; dt is the frame's time step.
//   OnDisable()    each time it stops being active, and before OnDestroy.
//   OnDestroy()    once, when its object is destroyed (end of frame).
//   OnApplicationPause(paused)  when the app goes to the background (true)
//                  and comes back (false); on every live component.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class Object;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this component is attached to; valid as long as the component.
    Object& GetObject() const { return *object_; }
    ObjectId ObjectHandle() const;
    Engine& GetEngine() const;

    /// A number unique to this component for the whole run (never reused).
    uint64_t Serial() const { return serial_; }

    bool Enabled() const { return enabled_; }
    /// True once destroyed (it is freed with its object or at the end of the frame).
    bool IsDestroyed() const { return destroyed_; }
    void SetEnabled(bool on);
    /// True when enabled and the object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this component's object. It runs at once up
    /// to its first wait; it is stopped when the object is deactivated or
    /// destroyed. Returns its id (0 when the object is inactive: nothing runs).
    RoutineId StartRoutine(Routine routine);
    /// Stops a routine started here; a finished or unknown id does nothing.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Calls `method` once after `seconds` of game time, unless this
    /// component is destroyed first. `name` identifies it for CancelInvoke.
    void Invoke(std::string name, float seconds, std::function<void()> method);
    void CancelInvoke(const std::string& name);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}

private:
    friend class Engine;
    friend class Object;
    Object* object_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeNow_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyed_ = false;
};

}  // namespace engine
