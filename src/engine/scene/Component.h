#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Notification.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// A piece of behaviour or data on an object, which owns it. Its constructor runs before it has an object: anything
/// that needs one belongs in `OnCreated`.
class Component : public Referable {
public:
    ~Component() override;

    /// The object that this component is on.
    Object& Self() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnabled` and `OnDisabled`: enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }
    /// Takes the component off its object at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait. It ends when this object is hidden or destroyed, but not when the
    /// component is only disabled. Does nothing on a hidden object.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs a task once the wait is over; it ends early just as a routine does.
    RoutineHandle After(Wait wait, std::function<void()> task);
    RoutineHandle After(float seconds, std::function<void()> task) { return After(Seconds(seconds), std::move(task)); }
    void StopAllRoutines();

    /// Listens until the component is next disabled. Call it from `OnEnabled`.
    template <class Handler, class... Args>
    ListenerId WhileEnabled(Notification<Args...>& notification, Handler handler) {
        return notification.AddWhile(_enabledSpan.Watch(), *this, std::move(handler));
    }
    /// Listens for as long as the component exists.
    template <class Handler, class... Args>
    ListenerId Listen(Notification<Args...>& notification, Handler handler) {
        return notification.Add(*this, std::move(handler));
    }

    /// Class and path, for messages.
    std::string Describe() const;

protected:
    /// Once, when the object is first active; also for a disabled component.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    // The next five reach only components that were created.
    virtual void OnDestroyed() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    /// For objects kept across scenes, also while they are hidden.
    virtual void OnSceneLoaded(const std::string& /*scene*/) {}

    /// Asks for `OnMoved`. May be called from the constructor.
    void WatchPose();
    /// The world pose has changed since it was last read; no further call comes until it is read again, and none for
    /// moves before the first read. Note it and do the work later: the tree must not be changed from here.
    virtual void OnMoved() {}
    /// The object has a new parent, or a new place among its siblings. The tree must not be changed from here.
    virtual void OnRearranged() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    enum Loop : uint8_t { kFirstFrame, kFixedUpdate, kUpdate, kLateUpdate, kLoopCount };

    // A component that does not override one of these leaves that loop at its first call, and costs nothing after.
    virtual void OnFixedUpdate() { _wanted[kFixedUpdate] = false; }
    virtual void OnUpdate() { _wanted[kUpdate] = false; }
    virtual void OnLateUpdate() { _wanted[kLateUpdate] = false; }

    Object* _object = nullptr;
    RoutineState* _routines = nullptr;
    Lifetime _enabledSpan;
    uint64_t _order = 0;
    bool _wanted[kLoopCount] = {true, true, true, true};
    bool _listed[kLoopCount] = {};
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _dying = false;
    bool _destroyed = false;
    bool _watchesPose = false;
};

} // namespace Engine
