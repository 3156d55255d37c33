// Questions to the colliders of the scene. They see every move made so far, also within the frame.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

struct CastHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0; ///< How far the ray or the sphere's centre went.
};

namespace Physics {

using Filter = std::function<bool(const Collider&)>;

/// The nearest solid.
std::optional<CastHit> Raycast(const Ray& ray, float distance, LayerMask layers = LayerMask::All());
/// The nearest collider, solid or trigger, that passes the filter.
std::optional<CastHit> Raycast(const Ray& ray, float distance, const Filter& filter);
/// The first solid that a sphere meets on its way along the ray.
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers = LayerMask::All());
/// The solids that a sphere meets on its way along the ray, nearest first, each once and at most `most` of them.
std::vector<CastHit> SphereCastAll(const Ray& ray, float radius, float distance, size_t most,
                                   LayerMask layers = LayerMask::All());
/// Solids and triggers, oldest first.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());

} // namespace Physics
} // namespace Engine
