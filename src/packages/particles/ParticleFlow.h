#pragma once

#include "engine/core/Data.h"
#include "packages/Corvex.h"

namespace Engine {
class ForceField;
class ParticleSystem;
} // namespace Engine

namespace Corvex {

/// The settings of a flow: its force field, and how hard it pulls. Every key may be left out.
struct ParticleForceFieldsSO {
    ParticleForceFieldsSO() = default;
    explicit ParticleForceFieldsSO(const Data& data);

    void Configure(ForceField& field) const;

    float m_StartRange = 0;
    float m_EndRange = 3;
    Vec3 m_Direction = kZero;
    float m_Velocity = 0.02f; ///< The share of its way to the target that a particle covers in a second.
    Vec3 m_TargetPos = kZero;
    float m_Gravity = 0;
    float m_GravityFocus = 0;
    float m_RotationSpeed = 0;
    float m_RotationAttraction = 0;
    Vec2 m_RotationRandomness{0};
    float m_Drag = 0;
    bool m_MultiplyDragByParticleSize = false;
    bool m_MultiplyDragByParticleVelocity = false;
    int m_Shape = 0; ///< A `ForceField::Reach`.
};

/// Draws the particles of the system on its object towards a target.
class ParticleFlow final : public Component {
public:
    /// Follows that object from now on, even after a later play towards a position.
    void Play(Object& newTarget, int particleCount);
    void Play(const Vec3& targetPosition, int particleCount);
    /// `particleCount` limits the live particles.
    void Play(int particleCount);
    /// Live particles still reach the target.
    void Stop();

    ParticleForceFieldsSO fieldsSO;
    Ref<Object> target;

private:
    void OnCreated() override;
    void OnLateUpdate() override;

    Ref<ParticleSystem> _system;
};

} // namespace Corvex
