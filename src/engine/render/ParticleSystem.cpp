/*
 * Simulates particles and draws them as quads or as models. Play, Emit and OnEnabled wake a system
 * in ParticleSimulation, which steps it in the particle phase until it neither emits nor holds
 * particles. A step moves and removes the old particles before it emits, so new ones first move in
 * the next step. Draw leaves the particles alone and works out their size, sway, turn and colour
 * from their age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

constexpr float kGoldenAngle = 137.508f; ///< Steps of it fill a ring evenly, however many there are.
constexpr float kSwayRate = 5;           ///< Radians per second.
constexpr float kMostLean = 25;          ///< Degrees by which a particle that faces the camera starts askew.

float Pick(RandomSource& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

// Drawing the cosine evenly, not the angle, spreads the directions evenly over the cap. At 0
// degrees `along` is 1 and only the axis is left; at 180 it runs from -1 to 1, the whole sphere.
// The max keeps rounding from putting a negative number under the root.
Vec3 InCone(RandomSource& random, Vec3 axis, float degrees) {
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.f), turn = random.Range(0.f, 2 * kPi);
    const Vec2 across = std::sqrt(std::max(1 - along * along, 0.f)) * Vec2(std::cos(turn), std::sin(turn));
    return LookRotation(axis) * Vec3(across, along);
}

// The list must not be empty. With three colours, a quarter of the lifetime gives `at` 0.5,
// halfway from the first to the second; at the end `at` is 2 and both indices are 2.
Color ColorOf(const Particle& particle, const std::vector<Color>& overLife) {
    const float at = Clamp01(particle.age / particle.lifetime) * float(overLife.size() - 1);
    const size_t from = size_t(at), to = std::min(from + 1, overLife.size() - 1);
    return Color::From(particle.color.Vector() * Lerp(overLife[from], overLife[to], at - float(from)).Vector());
}

} // namespace

/// Steps the systems that are playing; an idle one costs nothing.
class ParticleSimulation final : public System {
public:
    // The flag keeps a system from entering the list twice and being stepped twice a frame.
    void Wake(ParticleSystem& system) {
        if (!std::exchange(system._simulated, true)) _playing.push_back(system);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Particles) return;
        std::erase_if(_playing, [](const Ref<ParticleSystem>& system) {
            if (!system) return true;
            // Step may call Emit and so Wake. The flag is still set then, so nothing is added to
            // `_playing` while it is being walked.
            system->Step(Time::Delta());
            system->_simulated = system->IsPlaying();
            return !system->_simulated;
        });
    }

    /// Apart from the game's own, so that changing an effect changes no play.
    RandomSource random;

private:
    std::vector<Ref<ParticleSystem>> _playing;
};

// A looping effect that already emits is left alone. A one-off starts its clock and burst again,
// and its live particles stay.
void ParticleSystem::Play() {
    if (!IsRunning() || (_emitting && effect.loop)) return;
    _emitting = true;
    _elapsed = _owed = 0;
    // Drops a burst still waiting from OnEnabled, which would otherwise come on top of the one
    // below.
    _burstDue = false;
    // Needed even for a burst of 0, since Emit also wakes the simulation that works off the rate.
    Emit(effect.burst);
}

// Whatever exceeds `maxParticles` is dropped, not made up for later.
void ParticleSystem::Emit(int count) {
    if (!IsRunning()) return;
    for (int made = 0; made < count && std::ssize(_particles) < maxParticles; ++made)
        _particles.push_back(NewParticle());
    Runtime::Get<ParticleSimulation>().Wake(*this);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : _particles) bounds.Include(Bounds::Around(particle.position, Vec3(particle.size)));
    return bounds;
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (!effect.playWhenShown) return;
    // Whoever shows or makes the object usually places it next.
    _emitting = true;
    // Step takes this up, so the burst is born where the object stands by then.
    _burstDue = true;
    _elapsed = _owed = 0;
    Runtime::Get<ParticleSimulation>().Wake(*this);
}

// The simulation drops the system at its next run, when it finds nothing playing.
void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    Stop();
    Clear();
}

Particle ParticleSystem::NewParticle() {
    // From 0 the angle goes to 137.5, 275 and then 52.5, so successive particles land far apart on
    // the ring.
    _ringAngle = std::fmod(_ringAngle + kGoldenAngle, 360.f);
    RandomSource& random = Runtime::Get<ParticleSimulation>().random;
    // With a ring, position and direction turn by the same angle, which makes the direction point
    // outwards all round.
    const Quat axes = Self().Rotation() * Euler(0, effect.ring > 0 ? _ringAngle : 0, 0);
    return {.position = Self().Position() + axes * kForward * effect.ring + random.InsideUnitSphere() * effect.radius,
            .velocity = axes * InCone(random, effect.direction, effect.spread) * Pick(random, effect.speed),
            .lifetime = Pick(random, effect.lifetime),
            .size = Pick(random, effect.size),
            .spin = Pick(random, effect.spin),
            .quirk = random.InsideUnitSphere(),
            .color = effect.colours[size_t(random.Range(0, int(effect.colours.size())))],
            .model = size_t(random.Range(0, int(effect.models.size())))};
}

void ParticleSystem::Step(float seconds) {
    const ForceField* field = forceField && forceField->IsRunning() ? forceField.Get() : nullptr;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= effect.gravity * seconds;
        // The clamp lets a long step stop a particle but not reverse it: drag 2 over 0.6 seconds
        // gives a factor of 0, not -0.2.
        particle.velocity *= 1 - Clamp01(effect.drag * seconds);
        if (field) field->Act(particle, seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Taken before the return below, so that a burst whose system was stopped first does not go
    // off later.
    const bool bursts = std::exchange(_burstDue, false);
    if (!_emitting) return;
    // Only time within the duration earns particles: at rate 10 and duration 1, a step of 0.3 from
    // 0.9 earns one, not three. A duration of 0 earns none, and the emission ends with this step.
    _owed += effect.rate * (effect.loop ? seconds : std::min(seconds, effect.duration - _elapsed));
    _elapsed += seconds;
    _emitting = effect.loop || _elapsed < effect.duration;
    // The fraction carries over: rate 30 at 60 steps a second earns 0.5 a step, so every second
    // step makes one.
    const int due = int(_owed);
    _owed -= float(due);
    Emit(due + (bursts ? effect.burst : 0));
}

void ParticleSystem::Draw(DrawList& list) const {
    if (_particles.empty()) return;
    const View& view = list.GetView();
    if (effect.models.empty()) list.BeginQuads(effect.sprite.GetTexture(), _particles.front().position);
    for (const Particle& particle : _particles) {
        const float size = particle.size * effect.sizeOverLife.Evaluate(particle.age / particle.lifetime);
        // The sway grows over the first second, so a particle starts where it was born. `quirk.x`
        // shifts the phase by up to half a turn either way, so that they do not weave in step.
        const float weave = std::sin(kSwayRate * particle.age + kPi * particle.quirk.x) * std::min(particle.age, 1.f);
        const Vec3 position = particle.position + view.Right() * (effect.sway * weave);
        // A tumbling particle spins about an axis of its own from a start of its own; one that
        // faces the camera only rolls in the picture plane.
        const Quat rotation =
            effect.facing == ParticleEffect::Facing::Tumble
                ? AngleAxis(particle.spin * particle.age, Normalized(particle.quirk)) * Euler(particle.quirk * 180.f)
                : view.rotation * Euler(0, 0, particle.spin * particle.age + kMostLean * particle.quirk.z);
        const Color color = ColorOf(particle, effect.colourOverLife);
        if (effect.models.empty()) {
            list.AddQuad(position, rotation * kRight * (size / 2), rotation * kUp * (size / 2), color);
            continue;
        }
        // A model shows its front, +Z, to a camera that looks along +Z only when it is turned round.
        const Mat4 placement = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
        // `effect` may change while particles live, so the index is wrapped to the present list.
        // Negating both X and Z is a half turn about Y, not a mirroring, so faces keep their
        // winding.
        list.Add(*effect.models[particle.model % effect.models.size()], glm::scale(placement, size * Vec3(-1, 1, -1)),
                 color);
    }
}

// The system holds its own copy, so changing its `effect` leaves the cached one as it was.
ParticleSystem& AddEffect(Object& object, std::string_view key) {
    return object.Add<ParticleSystem>(ParticleEffect::Load(key));
}

} // namespace Engine
