#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace Engine {

/// Bends an upright column of sprung links whose foot is carried about.
///
/// The links' sideways offsets are solved implicitly, in time linear in their number, so no mass,
/// spring or frame time can make the column fly apart. Vectors are (x, z) in the world.
class SwaySolver {
public:
    /// A link, with the joint that holds it on the link below.
    struct Link {
        float mass = 1;
        float angularDrag = 0; ///< Per second.
        float spring = 0;      ///< Torque per radian.
        float damper = 0;      ///< Torque per radian per second.
    };

    /// Advances the links, lowest first. New ones continue the column's curve.
    void Step(std::span<const Link> links, float spacing, glm::vec2 footVelocity, float seconds);

    /// How far link `index` tips against the one below: towards this vector, by its length in radians.
    glm::vec2 Bend(size_t index) const;

private:
    struct Node {
        glm::dvec2 offset{0}; ///< From the vertical above the foot.
        glm::dvec2 velocity{0};
    };
    /// One row of a symmetric matrix with two bands below the diagonal.
    struct Row {
        double band[3] = {};
        glm::dvec2 value{0};
    };
    struct Tuning {
        double spring = 1;
        double damping = 1;
    };

    void Resize(size_t count);
    Tuning Tune(std::span<const Link> links) const;
    void AddCoupling(size_t top, std::span<const double> weights, double strength);
    void SolveVelocities();
    glm::dvec2 OffsetAt(long index) const;
    glm::dvec2 Curvature(long index) const;

    std::vector<Node> _nodes;
    std::vector<Row> _rows;
    glm::vec2 _footVelocity{0};
    double _spacing = 1;
};

} // namespace Engine
