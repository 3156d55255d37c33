/*
 * Pulls the live particles of a system towards a point, a little each frame. Playing stores the
 * target and starts the system; each late update then refreshes the point from the followed
 * object, copies the settings into the force field and moves the particles. The system and its
 * field are found or added on creation, and playing, stopping and updating rely on them.
 */
#include "packages/particles/ParticleFlow.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Corvex {
namespace {

template <class T>
T& FindOrAdd(Object& object) {
    const Ref<T> existing = object.Find<T>();
    return existing ? *existing : object.Add<T>();
}

} // namespace

ParticleForceFieldsSO::ParticleForceFieldsSO(const Data& data) {
    // The field's present value is the fallback, so a key that is left out keeps the default from
    // the declaration.
    const auto read = [&data](std::string_view key, auto& field) { field = data.Get(key, field); };
    read("shape", m_Shape);
    read("startRange", m_StartRange);
    read("endRange", m_EndRange);
    read("direction", m_Direction);
    read("velocity", m_Velocity);
    read("gravity", m_Gravity);
    read("gravityFocus", m_GravityFocus);
    read("rotationSpeed", m_RotationSpeed);
    read("rotationAttraction", m_RotationAttraction);
    read("rotationRandomness", m_RotationRandomness);
    read("drag", m_Drag);
    read("dragBySize", m_MultiplyDragByParticleSize);
    read("dragBySpeed", m_MultiplyDragByParticleVelocity);
}

void ParticleForceFieldsSO::Configure(ForceField& field) const {
    field.shape = ForceField::Reach(m_Shape);
    field.startRange = m_StartRange;
    field.endRange = m_EndRange;
    field.direction = m_Direction;
    field.gravity = m_Gravity;
    field.gravityFocus = m_GravityFocus;
    field.rotationSpeed = m_RotationSpeed;
    field.rotationAttraction = m_RotationAttraction;
    field.rotationRandomness = m_RotationRandomness;
    field.drag = m_Drag;
    field.multiplyDragBySize = m_MultiplyDragByParticleSize;
    field.multiplyDragBySpeed = m_MultiplyDragByParticleVelocity;
}

void ParticleFlow::OnCreated() {
    _system = FindOrAdd<ParticleSystem>(Self());
    _system->forceField = FindOrAdd<ForceField>(Self());
}

void ParticleFlow::Play(Object& newTarget, int particleCount) {
    target = newTarget;
    Play(particleCount);
}

void ParticleFlow::Play(const Vec3& targetPosition, int particleCount) {
    fieldsSO.m_TargetPos = targetPosition;
    Play(particleCount);
}

void ParticleFlow::Play(int particleCount) {
    _system->maxParticles = particleCount;
    _system->Play();
}

void ParticleFlow::Stop() {
    _system->Stop();
}

void ParticleFlow::OnLateUpdate() {
    if (!_system->IsPlaying()) return;
    // With no object to follow, the last point stays in use.
    if (target) fieldsSO.m_TargetPos = target->Position();
    fieldsSO.Configure(*_system->forceField);
    // At a velocity of 0.02, a frame of 0.5 s gives a share of 0.01, so a particle 10 units away
    // moves 0.1. The step shrinks with the distance left.
    const float share = fieldsSO.m_Velocity * Time::Delta();
    for (Particle& particle : _system->Particles()) {
        particle.position = Lerp(particle.position, fieldsSO.m_TargetPos, share);
    }
}

} // namespace Corvex
