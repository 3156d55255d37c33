/*
 * A particle within range has its velocity changed in turn by the straight push and gravity, the
 * whirl, and then the drag, which therefore slows what the others added. The particle's position
 * is only read.
 */
#include "engine/render/ForceField.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

namespace Engine {

void ForceField::Act(Particle& particle, float seconds) const {
    const Vec3 offset = particle.position - Self().Position();
    const float range = RangeOf(glm::conjugate(Self().Rotation()) * offset);
    if (range < startRange || range > endRange) return;

    // The focus lies on the line from the centre through the particle, so each particle has its
    // own.
    const Vec3 focus = Normalized(offset) * Lerp(0.f, endRange, gravityFocus);
    particle.velocity += (direction + Normalized(focus - offset) * gravity) * seconds;

    const Vec3 tilt = particle.quirk * Vec3(rotationRandomness.x, 0, rotationRandomness.y);
    const Vec3 around = Normalized(glm::cross(Self().Rotation() * (kUp + tilt), offset));
    const float lag = rotationSpeed - glm::dot(particle.velocity, around);
    // The clamp keeps a long step from overshooting the whirl's speed; an attraction of 2 over 0.1
    // s closes 20 percent of the gap.
    particle.velocity += around * lag * Clamp01(rotationAttraction * seconds);

    const float resistance =
        drag * (multiplyDragBySize ? particle.size : 1) * (multiplyDragBySpeed ? glm::length(particle.velocity) : 1);
    particle.velocity *= 1 - Clamp01(resistance * seconds);
}

float ForceField::RangeOf(Vec3 offset) const {
    const Vec3 apart = glm::abs(offset);
    switch (shape) {
        // Infinity is beyond any finite endRange, which shuts out the lower half.
        case Reach::Hemisphere: return offset.y < 0 ? std::numeric_limits<float>::infinity() : glm::length(offset);
        case Reach::Cylinder: return std::max(glm::length(Flat(offset)), apart.y);
        case Reach::Box: return std::max({apart.x, apart.y, apart.z});
        case Reach::Sphere: break;
    }
    return glm::length(offset);
}

} // namespace Engine
