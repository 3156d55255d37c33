#include "engine/navigation/Crowd.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {
namespace {

constexpr float kSight = 3;       ///< How far ahead an agent minds others, and the size of a square.
constexpr float kClosing = 0.25f; ///< Share of its own speed at which it must gain on another to pass it.
constexpr float kDeadAhead = 0.02f;
constexpr float kEagerness = 3;

int64_t SquareAt(const Vec3& position, int right = 0, int ahead = 0) {
    constexpr int64_t kRow = 1 << 24;
    return (int64_t(std::floor(position.z / kSight)) + ahead) * kRow + int64_t(std::floor(position.x / kSight)) + right;
}

} // namespace

void Crowd::Run(Phase phase) {
    const float seconds = Time::Delta();
    if (phase != Phase::Agents || seconds <= 0 || _agents.empty()) return;
    NavMesh::Current().RefreshWhenSettled();

    _neighbours.clear();
    for (size_t i = 0; i < _agents.size(); ++i) {
        NavAgent& agent = *_agents[i];
        agent.PlanIfNeeded();
        const Vec3 velocity = agent.IsWalking() ? Normalized(agent.ToNextCorner()) * agent.speed : kZero;
        _neighbours.push_back({SquareAt(agent._position), i, agent._position, velocity, agent.radius});
        agent._velocity = kZero;
    }
    std::ranges::sort(_neighbours, {}, [](const Neighbour& one) { return std::pair(one.square, one.index); });

    for (size_t i = 0; i < _agents.size(); ++i) {
        if (_agents[i]->IsWalking()) _agents[i]->Walk(SwerveOf(i), seconds);
    }
}

float Crowd::SwerveOf(size_t index) const {
    const NavAgent& agent = *_agents[index];
    const Vec3 forward = Normalized(agent.ToNextCorner());
    const Vec3 right = glm::cross(kUp, forward);
    // The rest of the way is only summed where the next corner is nearer than the sight.
    const float sight =
        glm::length(agent.ToNextCorner()) >= kSight ? kSight : std::min(kSight, agent.RemainingDistance());

    const auto swerveFrom = [&](const Neighbour& other) {
        const Vec3 offset = Flat(other.position - agent._position);
        const float ahead = glm::dot(offset, forward), beside = glm::dot(offset, right);
        const float room = agent.radius + other.radius;
        const bool gaining = ahead > 0 && agent.speed - glm::dot(other.velocity, forward) > kClosing * agent.speed;
        const bool crowding = glm::length(offset) < room;
        if (other.index == index || ahead > sight || !(gaining || crowding)) return 0.0f;
        // Those who meet head on both keep right; of two on one spot, each takes another side.
        const bool toRight = std::abs(beside) > kDeadAhead ? beside < 0 : gaining || index < other.index;
        return (toRight ? 1 : -1) * Clamp01(1 - std::abs(beside) / room) * Clamp01(1 - std::abs(ahead) / kSight);
    };

    float swerve = 0;
    for (const int row : {-1, 0, 1}) {
        const int64_t last = SquareAt(agent._position, 1, row);
        auto other = std::ranges::lower_bound(_neighbours, SquareAt(agent._position, -1, row), {}, &Neighbour::square);
        for (; other != _neighbours.end() && other->square <= last; ++other) swerve += swerveFrom(*other);
    }
    return std::clamp(swerve * kEagerness, -1.0f, 1.0f);
}

} // namespace Engine
