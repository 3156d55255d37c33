#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {
namespace {

constexpr float kDisplaced = 0.25f; ///< Moved this far by something else, an agent needs a new path.
constexpr float kArrived = 0.01f;
constexpr float kWidestSwerve = 0.75f; ///< Leaves two thirds of the speed for getting on.
constexpr float kSwerveRate = 6;       ///< Per second.
constexpr float kStraightFinish = 1;   ///< Within this distance of a corner, swerving fades out.

} // namespace

void NavAgent::SetDestination(const Vec3& destination) {
    if (_destination == destination && HasPath()) return;
    _destination = destination;
    _planned = false;
}

void NavAgent::Warp(const Vec3& position) {
    Self().SetPosition(NavMesh::Current().Nearest(position).value_or(position));
    _planned = false;
}

void NavAgent::OnEnabled() {
    Runtime::Get<Crowd>().Add(*this);
}

void NavAgent::OnDisabled() {
    Runtime::Get<Crowd>().Remove(*this);
    _destination.reset();
    _corners.clear();
    _velocity = kZero;
}

void NavAgent::PlanIfNeeded() {
    const Vec3 left = std::exchange(_position, Self().Position());
    if (!_destination) return;
    NavMesh& mesh = NavMesh::Current();
    if (Distance(left, _position) > kDisplaced || _meshVersion != mesh.Version()) _planned = false;
    if (_planned || isStopped) return;
    mesh.FindPath(_position, *_destination, _corners);
    _next = !_corners.empty() && Distance(_corners[0], _position) < kArrived && _corners.size() > 1 ? 1 : 0;
    _planned = true;
    _meshVersion = mesh.Version();
}

float NavAgent::RemainingDistance() const {
    float distance = glm::length(ToNextCorner());
    for (size_t i = _next + 1; i < _corners.size(); ++i) distance += Distance(_corners[i - 1], _corners[i]);
    return distance;
}

void NavAgent::Walk(float swerve, float seconds) {
    const Vec3 before = _position;
    const float stride = speed * seconds;
    _swerve = MoveTowards(_swerve, swerve * kWidestSwerve, kSwerveRate * seconds);
    const float aside = _swerve * Clamp01((glm::length(ToNextCorner()) - 2 * stride) / kStraightFinish);
    FollowCorners(aside != 0 && TrySwerve(stride * aside) ? stride * std::sqrt(1 - aside * aside) : stride);

    _velocity = (_position - before) / seconds;
    Self().SetPosition(_position);
    if (glm::length(Flat(_position - before)) > kArrived * kArrived) {
        Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(Flat(_velocity)), angularSpeed * seconds));
    }
    // A destination that was out of reach is kept, since a change of the mesh may open the way.
    if (_next == _corners.size() && glm::length(Flat(*_destination - _position)) < kArrived) _destination.reset();
}

/// Steps aside only where the next corner stays in sight, which is what guarantees that the agent gets there.
bool NavAgent::TrySwerve(float distance) {
    const Vec3 aside = _position + glm::cross(kUp, Normalized(ToNextCorner())) * distance;
    if (!NavMesh::Current().IsClear(aside, _corners[_next])) return false;
    _position = aside;
    return true;
}

void NavAgent::FollowCorners(float distance) {
    for (; _next < _corners.size(); ++_next) {
        const float leg = Distance(_position, _corners[_next]);
        _position = MoveTowards(_position, _corners[_next], distance);
        if (leg > distance) return;
        distance -= leg;
    }
}

} // namespace Engine
