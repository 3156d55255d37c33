/*
 * Moves the body of a member of staff and passes items between holders. Setting out gives up his
 * place and starts a routine that aims the agent anew each frame. In the zone he either settles
 * where he is or is aimed at a roomier spot, and once settled he counts as an obstacle for
 * colleagues. BeginTransfer then opens him, and until he is closed again HandOver may move items.
 */
#include "game/staff/StaffMember.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/PaperHolder.h"

namespace Quillmont {
namespace {

constexpr float kElbowRoom = 1.3f; ///< Between the middles of two who stand side by side.
constexpr std::array kPlacesAcross{-0.9f, -0.45f, 0.0f, 0.45f, 0.9f}; ///< Shares of the way from middle to edge.

/// How far the nearest colleague is, up to as much room as anyone needs.
float RoomAt(const Vec3& place, const std::vector<Vec3>& taken) {
    float room = kElbowRoom;
    for (const Vec3& other : taken) room = std::min(room, glm::length(Flat(other - place)));
    return room;
}

/// The walkable place in the box that has the most room, and of several the nearest.
std::optional<Vec3> RoomiestPlace(const OrientedBox& box, const Vec3& from, const std::vector<Vec3>& taken) {
    // Room is capped at 1.3, so spots 1.5 and 4 away from the nearest colleague tie, and the
    // shorter walk wins.
    const auto rank = [&](const Vec3& place) { return std::pair(RoomAt(place, taken), -Distance(place, from)); };
    std::optional<Vec3> best;
    for (const float x : kPlacesAcross) {
        for (const float z : kPlacesAcross) {
            // The shares apply to half the size: in a box 4 wide, the spots lie 0, 0.9 and 1.8
            // from the middle, turned with the box.
            Vec3 place = box.center + box.rotation * (box.halfSize * Vec3(x, 0, z));
            place.y = from.y;
            if ((!best || rank(place) > rank(*best)) && NavMesh::Current().IsClear(from, place)) best = place;
        }
    }
    return best;
}

} // namespace

void StaffMember::MoveToDestination(const Vec3& point) {
    // Left running, the old routine would set its own destination again on the next frame.
    _following.Stop();
    _hasPlace = false;
    _agent->SetEnabled(true);
    _agent->isStopped = false;
    _agent->SetDestination(point);
}

void StaffMember::MoveTo(Object& goal) {
    MoveToDestination(goal.Position());
    // Has to come after MoveToDestination, which stops whatever routine is stored here.
    _following = StartRoutine(Follow(goal, kZero));
}

Routine StaffMember::Follow(Ref<Object> goal, Vec3 offset) {
    while (goal) {
        _agent->SetDestination(goal->Position() + offset);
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

bool StaffMember::TakePlaceIn(const Collider& volume) {
    if (_hasPlace) return true;
    const Vec3 here = Self().Position();
    const std::vector<Vec3> taken = PlacesTaken(volume.WorldBounds());
    const float room = RoomAt(here, taken);
    const auto better = room < kElbowRoom ? RoomiestPlace(volume.WorldBox(), here, taken) : std::nullopt;
    // He settles if he has elbow room, if no spot beats his own, or if the agent has no path. With
    // 0.6 here and 0.6 at best he stays; with 1.3 on offer he walks on.
    _hasPlace = !better || RoomAt(*better, taken) <= room || !_agent->HasPath();
    if (_hasPlace) return true;
    _following.Stop();
    // The spot is kept as an offset from the zone, so it moves along if the zone does.
    _following = StartRoutine(Follow(volume.Self(), *better - volume.Self().Position()));
    return false;
}

std::vector<Vec3> StaffMember::PlacesTaken(const Bounds& area) const {
    std::vector<Vec3> places;
    // An area of 3 by 4 with no height has a diagonal of 5, so the radius is 2.5 + 1.3 = 3.8. He
    // never finds himself, as he has no place yet when he asks.
    for (const auto& body : Physics::OverlapSphere(area.Center(), glm::length(area.Size()) / 2 + kElbowRoom)) {
        const Ref<StaffMember> other = body->Self().Find<StaffMember>();
        if (other && other->_hasPlace) places.push_back(other->Self().Position());
    }
    return places;
}

void StaffMember::BeginTransfer(Pose pose) {
    EnableTransporting(true);
    StopMoving();
    SetAnimation(pose);
}

void StaffMember::HandOver(PaperHolder& load, PaperHolder& target) const {
    if (!_canTransport || load.IsEmpty()) return;
    auto& message = Simulation::Schedule<PaperTransportToHolderStart>();
    // The message is filled before the pop, while the top is still the sheet that moves.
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

void StaffMember::HandOver(BookHolder& load, BookHolder& target, BookTypeOffice1 genre) const {
    const bool any = genre == BookTypeOffice1::None;
    if (!_canTransport || !(any ? load.HasBook() : load.HasBookWithType(genre)) || !target.Accepts()) return;
    // Popped first, unlike paper and boxes, because with a genre the book that moves need not be
    // the top one.
    const Ref<BookInstance> book = load.Pop(genre);
    auto& message = Simulation::Schedule<BookTransportToHolderStart>();
    message.book = book;
    message.fromHolder = load;
    message.toHolder = target;
    target.Push(*book);
}

} // namespace Quillmont
