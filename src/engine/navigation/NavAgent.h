#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Walks its object along the `NavMesh` to a destination, exactly, and turns it the way it goes.
///
/// Agents step aside for one another but are never held up or pushed, so none can jam and one that stands stays where
/// it is. The object's pose may be written at any time; the walk goes on from there. To set off triggers the object
/// also needs a body: see `AddWalkerBody`.
class NavAgent final : public Component {
public:
    /// Walks to the nearest point that can be reached, unless `isStopped` is set. Cheap to repeat with the same point.
    /// Disabling the agent forgets it.
    void SetDestination(const Vec3& destination);
    /// Puts the object on the walkable point nearest to `position`.
    void Warp(const Vec3& position);

    /// Whether there is still some way to go, also while stopped.
    bool HasPath() const { return _destination && (!_planned || _next < _corners.size()); }
    /// Over the last frame, in units per second.
    const Vec3& Velocity() const { return _velocity; }

    float speed = 3.5f;       ///< Units per second.
    float angularSpeed = 540; ///< Degrees per second.
    float radius = 0.6f;      ///< The room that passing agents try to leave it.
    bool isStopped = false;

private:
    friend class Crowd;

    void OnEnabled() override;
    void OnDisabled() override;
    void PlanIfNeeded();
    bool IsWalking() const { return !isStopped && speed > 0 && _next < _corners.size(); }
    Vec3 ToNextCorner() const { return Flat(_corners[_next] - _position); }
    float RemainingDistance() const;
    /// `swerve` is the share of the speed that goes to the right, -1 to 1.
    void Walk(float swerve, float seconds);
    bool TrySwerve(float distance);
    void FollowCorners(float distance);

    std::optional<Vec3> _destination;
    std::vector<Vec3> _corners;
    size_t _next = 0;
    bool _planned = false;
    uint64_t _meshVersion = 0;
    Vec3 _position = kZero;
    Vec3 _velocity = kZero;
    float _swerve = 0;
};

} // namespace Engine
