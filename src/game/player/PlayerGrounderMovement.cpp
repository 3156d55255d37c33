/*
 * Probes for the floor a little ahead of the body and eases the body's height towards it, leaving
 * the height alone where nothing is hit.
 */
#include "game/player/PlayerGrounderMovement.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace Quillmont {
namespace {

constexpr float kCastHeight = 10;
constexpr float kCastLength = 15;
constexpr float kSettleRate = 20; ///< Per second.

} // namespace

void PlayerGrounderMovement::OnCreated() {
    _body = Self().Get<RigidBody>();
    lowestHeight = Self().Position().y;
}

void PlayerGrounderMovement::GroundPlayer(const Vec3& rbVelocity, const Vec3& direction) {
    Vec3 position = _body->Position();
    const Vec3 ahead = position + Normalized(Flat(rbVelocity)) * velocityMultOrigin + direction * velocityDirOrigin;
    // Starting 10 above the body and sweeping 15 down, the cast finds floors down to roughly 5
    // below it.
    const auto hit = Physics::SphereCast({ahead + kUp * kCastHeight, -kUp}, castRadius, kCastLength, groundMask);
    if (!hit) return;
    position.y =
        Lerp(position.y, std::max(hit->point.y + heightIncrease, lowestHeight), Time::kFixedStep * kSettleRate);
    _body->SetPosition(position);
}

} // namespace Quillmont
