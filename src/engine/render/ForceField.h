#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct Particle;

/// Pushes, pulls, whirls and slows the particles within reach of its object. It acts on the systems that name it.
class ForceField final : public Component {
public:
    enum class Reach { Sphere, Hemisphere, Cylinder, Box };

    /// Changes the particle's velocity for a step of `seconds`.
    void Act(Particle& particle, float seconds) const;

    Reach shape = Reach::Sphere;
    float startRange = 0; ///< Nearer than this there is no force.
    float endRange = 1;
    Vec3 direction = kZero;       ///< Units per second squared.
    float gravity = 0;            ///< Units per second squared, towards the focus.
    float gravityFocus = 0;       ///< 0 pulls to the centre, 1 to the outer edge.
    float rotationSpeed = 0;      ///< Units per second about the object's up axis.
    float rotationAttraction = 0; ///< Per second: how quickly a particle takes on the whirl.
    Vec2 rotationRandomness{0};   ///< How far each particle's axis tilts along X and Z, 0 to 1.
    float drag = 0;               ///< Per second.
    bool multiplyDragBySize = false;
    bool multiplyDragBySpeed = false;

private:
    float RangeOf(Vec3 offset) const;
};

} // namespace Engine
