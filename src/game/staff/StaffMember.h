#pragma once

#include "game/kernel/Declarations.h"
#include "game/kernel/Kinds.h"
#include "game/staff/AnimationController.h"

namespace Engine {
class Collider;
class NavAgent;
} // namespace Engine

namespace Quillmont {

/// The body of a member of staff: it walks where its graph sends it, and hands things over while it is open for that.
class StaffMember : public Component {
public:
    using Pose = AnimationController::AnimationType;

    void MoveToDestination(const Vec3& point);
    /// Keeps heading for the object: a station that is still popping up has its zones in the wrong place.
    void MoveTo(Object& goal);
    void StopMoving();
    void EnableTransporting(bool enable) { _canTransport = enable; }
    void SetAnimation(Pose pose) { _animationController->SetAnimation(pose); }
    /// Measured along the floor.
    bool IsWithin(float distance, const Vec3& point) const;
    /// Whether he may stop where he is in the volume. If a colleague stands there, he walks on to a free place in it.
    bool TakePlaceIn(const Collider& volume);
    /// Stops, and opens for the zone that it stands in.
    void BeginTransfer(Pose pose = Pose::Collect);

    Ref<NavAgent> _agent;
    Ref<AnimationController> _animationController;
    bool _canTransport = false;

protected:
    // Each moves the top item, if there is one and it may go.
    void HandOver(PaperHolder& load, PaperHolder& target) const;
    void HandOver(BoxHolder& load, BoxHolder& target) const;
    /// Moves the topmost book of the genre, or the top book for `None`.
    void HandOver(BookHolder& load, BookHolder& target, BookTypeOffice1 genre) const;

private:
    Routine Follow(Ref<Object> goal, Vec3 offset);
    /// Where the colleagues stand who have stopped in or beside that area.
    std::vector<Vec3> PlacesTaken(const Bounds& area) const;

    RoutineHandle _following;
    bool _hasPlace = false; ///< From arriving until he sets out again.
};

} // namespace Quillmont
