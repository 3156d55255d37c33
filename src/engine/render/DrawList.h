#pragma once

#include <array>
#include <vector>

#include "engine/render/ChunkedMesh.h"
#include "engine/render/View.h"

namespace Engine {

class Texture;

/// A picture laid onto a mesh from above, and repeated.
struct Pattern {
    const Texture* texture = nullptr;
    float tileSize = 1;
};

/// All that is to be seen in one picture. What lies outside the view is dropped as it is added. The meshes and
/// textures must outlive the painting.
class DrawList {
public:
    struct Item {
        const Mesh* mesh;
        Mat4 placement;
        Color tint;
        Pattern pattern;
        bool casts = true; ///< Into the shadow map; not where a simpler build casts in its place.
    };
    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        Bytes4 color;
    };
    /// Something that lets the background through: a run of quads, or else an item.
    struct Blended {
        int order;
        float depth;
        size_t sequence;
        const Texture* texture; ///< Null for an item.
        size_t first;           ///< A quad, or the item.
        size_t count;
    };

    /// Empties the list, keeping its memory.
    void Begin(const View& view, const Lighting& lighting);

    /// A `caster`, a simpler build of the mesh, goes into the shadow map in its place: a soft shadow does not show the
    /// difference, and it is drawn a second time there.
    void Add(const Mesh& mesh, const Mat4& placement, Color tint = {}, Pattern pattern = {},
             const Mesh* caster = nullptr);
    /// In world coordinates; it stays in graphics memory. A picture has one.
    void SetScenery(const ChunkedMesh& scenery);
    /// Opens a run of unlit quads. Runs are drawn by rising `order`, and then from the farthest `centre` to the
    /// nearest.
    void BeginQuads(const Texture& texture, Vec3 centre, int order = 0);
    /// `right` and `up` reach from the centre to the picture's edges.
    void AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color);
    /// The corners go round from the picture's top left, by its top right.
    void AddQuad(const std::array<Vec3, 4>& corners, Color color);

    /// A stretch of the scenery's indices.
    struct Stretch {
        size_t first, count;
    };

    bool Sees(const Bounds& bounds) const;
    /// Whether the shadow of what fills the bounds may fall into the picture.
    bool SeesShadowOf(Bounds bounds) const;
    /// How much of the picture's height a ball of that size spans, at most 1.
    float ShareOfHeight(Vec3 centre, float radius) const;
    const View& GetView() const { return _view; }

    // What is in the picture, for whoever would paint it by other means.
    const std::vector<Item>& Opaque() const { return _items; }
    const std::vector<Item>& SeeThrough() const { return _blendedItems; }
    const std::vector<Item>& ShadowOnly() const { return _shadowOnly; }
    const Mesh* Scenery() const { return _scenery; }
    const std::vector<Stretch>& SeenScenery() const { return _seenScenery; }

private:
    friend class Painter;

    static void Extend(std::vector<Stretch>& stretches, const ChunkedMesh::Chunk& chunk);
    void AddBlended(const Texture* texture, Vec3 centre, int order, size_t first);

    View _view;
    Lighting _lighting;
    std::array<Vec4, 6> _frustum{};
    std::vector<Item> _items;
    /// Casters out of view whose shadows are not, and the simpler builds that cast for what is seen.
    std::vector<Item> _shadowOnly;
    const Mesh* _scenery = nullptr;
    std::vector<Stretch> _seenScenery, _castingScenery;
    std::vector<Item> _blendedItems;
    std::vector<QuadVertex> _quads;
    std::vector<Blended> _blended;
};

} // namespace Engine
