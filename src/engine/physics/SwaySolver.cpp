#include "engine/physics/SwaySolver.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Left alone, a short column would buzz and a tall one would take minutes to right itself.
constexpr double kSlowestSway = 4.6; ///< Radians per second.
constexpr double kFastestSway = 11;
constexpr double kLeastDamping = 0.16; ///< Share of critical damping.
constexpr double kMostDamping = 0.24;

constexpr double kAirDrag = 1.3;        ///< Per second; makes a column lean while it travels.
constexpr double kInertiaPerMass = 0.2; ///< Of a flat item about a unit across.
constexpr double kTiny = 1e-3;
constexpr double kStill = 1e-9; ///< Motion below this ends, before it decays into slow denormals.

constexpr double kSlopeWeights[] = {1, -1};
constexpr double kCurvatureWeights[] = {1, -2, 1};

double MassOf(const SwaySolver::Link& link) {
    return std::max<double>(link.mass, kTiny);
}
double SpringOf(const SwaySolver::Link& link) {
    return std::max<double>(link.spring, kTiny);
}
double DamperOf(const SwaySolver::Link& link) {
    return std::max<double>(link.damper, kTiny);
}
double DragOf(const SwaySolver::Link& link) {
    return std::max(link.angularDrag, 0.f) * MassOf(link) * kInertiaPerMass;
}

} // namespace

void SwaySolver::Step(std::span<const Link> links, float spacing, glm::vec2 footVelocity, float seconds) {
    _spacing = std::max<double>(spacing, kTiny);
    Resize(links.size());
    const double dt = seconds;
    const glm::dvec2 kick = glm::dvec2(footVelocity - _footVelocity) + glm::dvec2(footVelocity) * (kAirDrag * dt);
    _footVelocity = footVelocity;

    const Tuning tuning = Tune(links);
    const double perArea = 1 / (_spacing * _spacing);
    for (size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        const double spring = SpringOf(link) * tuning.spring * perArea;
        const double damper = DamperOf(link) * tuning.damping * perArea;
        _rows[i] = {.band = {MassOf(link)}, .value = MassOf(link) * (_nodes[i].velocity - kick)};
        AddCoupling(i, kCurvatureWeights, dt * (damper + dt * spring));
        AddCoupling(i, kSlopeWeights, dt * DragOf(link) * tuning.damping * perArea);
        for (size_t below = 0; below <= std::min<size_t>(i, 2); ++below)
            _rows[i - below].value -= dt * spring * kCurvatureWeights[below] * Curvature(long(i));
    }

    SolveVelocities();
    for (Node& node : _nodes) {
        node.offset += node.velocity * dt;
        if (glm::length(node.offset) + glm::length(node.velocity) < kStill) node = {};
    }
}

glm::vec2 SwaySolver::Bend(size_t index) const {
    return glm::vec2(Curvature(long(index)) / _spacing);
}

void SwaySolver::Resize(size_t count) {
    while (_nodes.size() < count) {
        const long top = long(_nodes.size()) - 1;
        _nodes.push_back({2.0 * OffsetAt(top) - OffsetAt(top - 1), top < 0 ? glm::dvec2(0) : _nodes.back().velocity});
    }
    _nodes.resize(count);
    _rows.resize(count);
}

/// Estimates the slowest sway from a bent shape (Rayleigh's quotient) and brings it into the lively range.
SwaySolver::Tuning SwaySolver::Tune(std::span<const Link> links) const {
    double mass = kTiny, spring = kTiny, damping = kTiny;
    double slope = 0, offset = 0;
    for (size_t i = 0; i < links.size(); ++i) {
        const double bend = double(links.size() - i);
        slope += bend;
        offset += slope * _spacing;
        mass += MassOf(links[i]) * offset * offset;
        spring += SpringOf(links[i]) * bend * bend;
        damping += DamperOf(links[i]) * bend * bend + DragOf(links[i]) * slope * slope;
    }
    const double rate = std::clamp(std::sqrt(spring / mass), kSlowestSway, kFastestSway);
    const double critical = 2 * mass * rate;
    return {.spring = rate * rate * mass / spring,
            .damping = std::clamp(damping / critical, kLeastDamping, kMostDamping) * critical / damping};
}

/// Adds `strength` times the outer product of `weights`, which run downwards from node `top`.
void SwaySolver::AddCoupling(size_t top, std::span<const double> weights, double strength) {
    const size_t count = std::min(weights.size(), top + 1);
    for (size_t a = 0; a < count; ++a)
        for (size_t b = a; b < count; ++b) _rows[top - a].band[b - a] += strength * weights[a] * weights[b];
}

/// Eliminates from the top down, then substitutes from the foot up.
void SwaySolver::SolveVelocities() {
    for (size_t i = _rows.size(); i-- > 0;) {
        const Row& row = _rows[i];
        for (size_t a = 1; a <= std::min<size_t>(i, 2); ++a) {
            const double factor = row.band[a] / row.band[0];
            for (size_t b = a; b <= 2; ++b) _rows[i - a].band[b - a] -= factor * row.band[b];
            _rows[i - a].value -= factor * row.value;
        }
    }
    for (size_t i = 0; i < _rows.size(); ++i) {
        glm::dvec2 value = _rows[i].value;
        for (size_t a = 1; a <= std::min<size_t>(i, 2); ++a) value -= _rows[i].band[a] * _nodes[i - a].velocity;
        _nodes[i].velocity = value / _rows[i].band[0];
    }
}

glm::dvec2 SwaySolver::OffsetAt(long index) const {
    return index < 0 ? glm::dvec2(0) : _nodes[size_t(index)].offset;
}

glm::dvec2 SwaySolver::Curvature(long index) const {
    return OffsetAt(index) - 2.0 * OffsetAt(index - 1) + OffsetAt(index - 2);
}

} // namespace Engine
