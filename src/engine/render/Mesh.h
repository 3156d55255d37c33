#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shape.h"

namespace Engine {

using Bytes4 = std::array<uint8_t, 4>;

Bytes4 ToBytes(Color color);

/// How a surface takes the light.
struct Surface {
    bool lit = true;
    bool castsShadow = true;
    bool receivesShadow = true;
};

/// Scales, turns (Euler degrees) and then moves.
Mat4 Placement(Vec3 at, Vec3 turn = kZero, Vec3 scale = kOne);

/// Flat-coloured shapes merged into one piece of geometry.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Bytes4 color;
        Bytes4 light; ///< 0 or 255: lit, receives shadow; two spare.
    };

    /// The triangles that are drawn in the same passes.
    struct Layer {
        void Append(const Layer& other, const Mat4& placement, Color tint);
        void Clear();

        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    enum LayerKind { kCasting, kShadowless, kTranslucent, kLayerCount };
    using Layers = std::array<Layer, kLayerCount>;

    Mesh() = default;
    explicit Mesh(Layers layers);

    Mesh& Add(const Shape& shape, Color color, const Mat4& placement = Mat4(1), Surface surface = {});
    Mesh& Add(const Mesh& other, const Mat4& placement = Mat4(1), Color tint = {});

    const Layer& GetLayer(int kind) const { return _layers[kind]; }
    bool Empty() const { return _bounds.Empty(); }
    int Triangles() const;
    const Bounds& LocalBounds() const { return _bounds; }

private:
    void Append(int kind, const Layer& layer, const Mat4& placement, Color tint);
    void Enclose(const Layer& layer, size_t firstVertex);

    Layers _layers;
    Bounds _bounds;
};

using SharedMesh = std::shared_ptr<const Mesh>;

} // namespace Engine
