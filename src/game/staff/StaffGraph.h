// What the state graphs of the staff are made of.
#pragma once

#include <memory>
#include <vector>

#include "game/stacks/Zone.h"
#include "game/staff/StaffMember.h"
#include "packages/state_machine/StateMachine.h"

namespace Quillmont {

class Holder;

/// How long staff take to look round before they decide.
inline constexpr float kStaffPauseSeconds = 0.5f;

Routine AwaitEmpty(Ref<Holder> load);
/// Ends a pause after the load is full or the desk is bare, even with empty hands.
Routine LoadBoxes(Ref<Holder> desk, Ref<Holder> load);

/// A state that drives one kind of staff. It lasts a frame unless it says otherwise.
template <class Staff>
class StaffState : public AbstractState {
public:
    using Pose = StaffMember::Pose;

    explicit StaffState(Staff& helper) : _helper(helper) {}
    Routine Execute() override { co_await NextFrame(); }

protected:
    Staff& _helper;
};

/// A state that is left on reaching a zone: see `StaffGraph::LinkOnArrival`.
class IZoneWalk {
public:
    virtual ~IZoneWalk() = default;
    bool Targets(const Collider& volume) const { return selectedZone && volume.Self().IsInside(selectedZone->Self()); }

    Ref<Zone> selectedZone;
};

/// Walks to the zone that its `Enter` hands to `WalkTo`.
template <class Staff>
class MoveState : public StaffState<Staff>, public IZoneWalk {
public:
    using StaffState<Staff>::StaffState;

protected:
    void WalkTo(Zone& zone, StaffMember::Pose pose) {
        selectedZone = zone;
        this->_helper.MoveTo(zone.Self());
        this->_helper.SetAnimation(pose);
    }
};

/// Stands open for the zone that it has reached, until its `Execute` ends.
template <class Staff>
class TransferState : public StaffState<Staff> {
public:
    using StaffState<Staff>::StaffState;

    void Enter() override { this->_helper.BeginTransfer(); }
    void Exit() override { this->_helper.EnableTransporting(false); }
};

/// Builds and runs a member of staff's graph on its first frame. It belongs on the object that has the body.
class StaffGraph : public Component, public ContactListener {
public:
    /// Null until the graph runs.
    const AbstractState* CurrentState() const { return _stateMachine.CurrentState(); }
    /// The class name of the current state.
    std::string CurState() const;

    void OnTriggerEnter(Collider& volume) override { NoteArrival(volume); }
    /// Whoever is sent to the zone that he stands in gets no entry.
    void OnTriggerStay(Collider& volume) override { NoteArrival(volume); }

protected:
    /// Adds the states and their links, and returns the entry state.
    virtual AbstractState& ConfigureStateMachine() = 0;

    template <class S, class... Args>
    S& AddState(Args&&... args) {
        _states.push_back(std::make_unique<S>(std::forward<Args>(args)...));
        return static_cast<S&>(*_states.back());
    }

    /// Leads from `walk` to `next` through `trigger`, which fires while the body has a place in the walk's zone.
    template <class Walk>
    void LinkOnArrival(Walk& walk, StateMachineStateEvent& trigger, AbstractState& next) {
        walk.AddLink(trigger, next);
        _arrivals.push_back({walk, walk, trigger});
    }

private:
    struct Arrival {
        const AbstractState& state;
        const IZoneWalk& walk;
        const StateMachineStateEvent& trigger;
    };

    void OnFirstFrame() override { _stateMachine.Run(ConfigureStateMachine()); }
    void NoteArrival(const Collider& volume) const;

    std::vector<std::unique_ptr<AbstractState>> _states;
    std::vector<Arrival> _arrivals;
    StateMachine _stateMachine;
};

} // namespace Quillmont
