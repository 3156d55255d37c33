#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "engine/physics/SwaySolver.h"

namespace Engine {

/// Finds the chains that the running joints form, and poses their links once a frame, after their feet have moved.
class JointChains final : public System {
public:
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void Relink() { _linked = false; }

    void Run(Phase phase) override;

private:
    struct Chain {
        Ref<RigidBody> foot;
        std::vector<Joint*> joints; ///< Lowest first; good until the next relinking.
        Vec3 footPosition = kZero;
        SwaySolver solver;
    };

    void Link();
    Chain& ChainOn(RigidBody& foot);
    Joint* JointOn(const RigidBody* body) const;
    void Sway(Chain& chain, float seconds);
    void Pose(const Chain& chain, float seconds);

    std::vector<Joint*> _joints; ///< `Remove` takes them out.
    std::vector<Chain> _chains;
    bool _linked = true;

    // Scratch space, kept so that a frame allocates nothing.
    std::vector<Joint*> _connected;
    std::vector<SwaySolver::Link> _links;
    std::vector<Vec3> _leans;
};

} // namespace Engine
