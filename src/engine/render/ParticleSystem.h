#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/ForceField.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// One live particle, in the world.
struct Particle {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
    float age = 0; ///< Seconds.
    float lifetime = 1;
    float size = 1;
    float spin = 0;     ///< Degrees per second.
    Vec3 quirk = kZero; ///< A random point of the unit ball, which sets it apart from the others.
    Color color;
    size_t model = 0;
};

/// Emits particles from its object and moves them in game time. Hiding it ends them all.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleEffect look = {}) : effect(std::move(look)) {}

    /// Starts emitting; a one-off effect starts again. Does nothing while hidden.
    void Play();
    /// Ends the emission; live particles remain.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return _emitting; }
    /// Emitting, or still showing particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    /// To read and write in place, until the next emission or frame.
    std::span<Particle> Particles() { return _particles; }
    Bounds WorldBounds() const override;

    ParticleEffect effect;
    int maxParticles = 1000; ///< A limit on the live ones; no memory is set aside by it.
    Ref<ForceField> forceField;

private:
    friend class ParticleSimulation;

    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(DrawList& list) const override;
    void Step(float seconds);
    Particle NewParticle();

    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _ringAngle = 0;
    float _owed = 0; ///< The fraction of a particle that the rate has earned.
    bool _emitting = false;
    bool _burstDue = false;
    bool _simulated = false;
};

/// Puts assets/effects/<key>.json on the object.
ParticleSystem& AddEffect(Object& object, std::string_view key);

} // namespace Engine
