#pragma once

#include <vector>

#include "engine/navigation/NavAgent.h"

namespace Engine {

/// Moves the running agents once a frame, and tells each which way to step aside.
class Crowd final : public System {
public:
    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }

    void Run(Phase phase) override;

private:
    /// An agent as it was when the frame began, filed under its square of the floor.
    struct Neighbour {
        int64_t square;
        size_t index;
        Vec3 position;
        Vec3 velocity;
        float radius;
    };

    float SwerveOf(size_t index) const;

    std::vector<NavAgent*> _agents;     ///< `Remove` takes them out.
    std::vector<Neighbour> _neighbours; ///< Sorted by square.
};

} // namespace Engine
