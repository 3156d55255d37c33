/*
 * Carries a component's requests to the World, which runs its routines, tracks whether it is
 * running and removes it later.
 */
#include "engine/scene/Component.h"

#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Takes its arguments by value, since the coroutine outlives the call that started it.
Routine RunAfter(Wait wait, std::function<void()> task) {
    co_await wait;
    if (task) task();
}

} // namespace

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    // Without an object only the flag changes.
    if (std::exchange(_enabled, enabled) != enabled && _object) Runtime::Get<World>().RefreshRunning(*this);
}

void Component::Remove() {
    Runtime::Get<World>().RemoveLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Get<World>().scheduler.Start(*this, std::move(routine));
}

RoutineHandle Component::After(Wait wait, std::function<void()> task) {
    return StartRoutine(RunAfter(wait, std::move(task)));
}

void Component::StopAllRoutines() {
    // Components without routines never reach for the World here, even when destroyed.
    if (_routines) Runtime::Get<World>().scheduler.StopAll(*this);
}

void Component::WatchPose() {
    _watchesPose = true;
    // During the constructor there is no object yet, so only the component's own flag is set.
    if (_object) _object->_poseWatched = true;
}

std::string Component::Describe() const {
    return TypeName(typeid(*this)) + " on " + _object->Path();
}

} // namespace Engine
