#include "game/staff/StaffMember.h"

#include "engine/navigation/NavAgent.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/PaperHolder.h"

namespace Quillmont {

void StaffMember::MoveToDestination(const Vec3& point) {
    _following.Stop();
    _agent->SetEnabled(true);
    _agent->isStopped = false;
    _agent->SetDestination(point);
}

void StaffMember::MoveTo(Object& goal) {
    MoveToDestination(goal.Position());
    _following = StartRoutine(Follow(goal));
}

Routine StaffMember::Follow(Ref<Object> goal) {
    while (goal) {
        _agent->SetDestination(goal->Position());
        co_await NextFrame();
    }
}

void StaffMember::StopMoving() {
    _following.Stop();
    _agent->isStopped = true;
}

bool StaffMember::IsWithin(float distance, const Vec3& point) const {
    return glm::length(Flat(point - Self().Position())) < distance;
}

void StaffMember::BeginTransfer(Pose pose) {
    EnableTransporting(true);
    StopMoving();
    SetAnimation(pose);
}

void StaffMember::HandOver(PaperHolder& load, PaperHolder& target) const {
    if (!_canTransport || load.IsEmpty()) return;
    auto& message = Simulation::Schedule<PaperTransportToHolderStart>();
    message.paper = load.Top();
    message.fromHolder = load;
    message.toHolder = target;
    target.Push(load.Pop());
}

void StaffMember::HandOver(BoxHolder& load, BoxHolder& target) const {
    if (!_canTransport || load.IsEmpty() || !target.Accepts()) return;
    auto& message = Simulation::Schedule<BoxTransportToHolderStart>();
    message.box = load.Top();
    message.fromHolder = load;
    message.toHolder = target;
    target.Push(*load.Pop());
}

} // namespace Quillmont
