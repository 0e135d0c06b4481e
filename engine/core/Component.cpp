/*
 * Passes a component's requests on to the engine of its object, which holds the routines and
 * timers.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

ObjectId Component::ObjectHandle() const { return object_->Id(); }

Engine& Component::GetEngine() const { return object_->GetEngine(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before the engine is told, because ComponentEnabledChanged reads the new flag to choose
    // between OnEnable and OnDisable.
    enabled_ = on;
    GetEngine().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) { return GetEngine().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { GetEngine().StopRoutine(id); }

// Stops by owning object, so routines started by other components of the same object end too.
void Component::StopAllRoutines() { GetEngine().StopRoutinesOf(ObjectHandle()); }

void Component::Invoke(std::string name, float seconds, std::function<void()> method) {
    GetEngine().AddInvoke(*this, std::move(name), seconds, std::move(method));
}

void Component::CancelInvoke(const std::string& name) { GetEngine().CancelInvoke(*this, name); }

}  // namespace engine
