/*
 * Begin sets the view, the light and the frustum that later calls test against, so it must come
 * before anything is added. Meshes and scenery are then sorted into what is seen, what only casts
 * a shadow, and what must be blended. Blended items and quad runs share one list of entries, each
 * pointing by number into its own storage.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {
namespace {

// Limits how far a shadow is taken to reach when the sun is near the horizon.
constexpr float kLowestSun = 0.1f;

} // namespace

void DrawList::Begin(const View& view, const Lighting& lighting) {
    _view = view;
    _lighting = lighting;
    _lighting.toLight = glm::normalize(lighting.toLight);
    // GLM indexes a matrix by column, so it is transposed to get at the rows. Each plane is w plus
    // or minus x, y or z in clip space, and is not negative on the inner side.
    const Mat4 rows = glm::transpose(view.ViewProjection());
    for (int axis = 0; axis < 3; ++axis) {
        _frustum[2 * axis] = rows[3] + rows[axis];
        _frustum[2 * axis + 1] = rows[3] - rows[axis];
    }
    _items.clear();
    _shadowOnly.clear();
    _seenScenery.clear();
    _castingScenery.clear();
    _blendedItems.clear();
    _quads.clear();
    _blended.clear();
}

void DrawList::Add(const Mesh& mesh, const Mat4& placement, Color tint, Pattern pattern, const Mesh* caster) {
    if (mesh.Empty() || tint.a <= 0) return;
    const Bounds bounds = mesh.LocalBounds().Transformed(placement);
    // A placement that shrinks the mesh to a point leaves nothing to draw.
    if (bounds.min == bounds.max) return;
    if (caster == &mesh) caster = nullptr;
    const Mesh& casting = caster ? *caster : mesh;
    if (!Sees(bounds)) {
        if (tint.a >= 1 && !casting.Empty() && SeesShadowOf(bounds)) _shadowOnly.push_back({&casting, placement, tint});
        return;
    }
    if (tint.a >= 1) {
        // With a separate caster the mesh itself does not cast, so an empty caster means no shadow
        // at all.
        _items.push_back({&mesh, placement, tint, pattern, !caster});
        if (caster && !caster->Empty()) _shadowOnly.push_back({caster, placement, tint});
    }
    // An opaque tint on a mesh with a translucent layer puts it in both lists; a faded mesh goes
    // only into this one.
    if (tint.a < 1 || !mesh.GetLayer(Mesh::kTranslucent).indices.empty()) {
        AddBlended(nullptr, bounds.Center(), 0, _blendedItems.size());
        _blendedItems.push_back({&mesh, placement, tint, pattern});
    }
}

void DrawList::SetScenery(const ChunkedMesh& scenery) {
    _scenery = scenery.opaque.get();
    for (const ChunkedMesh::Chunk& chunk : scenery.chunks) {
        if (Sees(chunk.bounds)) Extend(_seenScenery, chunk);
        // Tested apart from sight, since a chunk outside the picture can still throw a shadow into
        // it.
        if (chunk.casts && SeesShadowOf(chunk.bounds)) Extend(_castingScenery, chunk);
    }
    for (const Mesh& piece : scenery.translucent) {
        if (!Sees(piece.LocalBounds())) continue;
        // The lowest order puts scenery before other blended entries. The item's number is taken
        // before it is appended.
        AddBlended(nullptr, piece.LocalBounds().Center(), std::numeric_limits<int>::min(), _blendedItems.size());
        _blendedItems.push_back({&piece, Mat4(1), {}, {}});
    }
}

void DrawList::Extend(std::vector<Stretch>& stretches, const ChunkedMesh::Chunk& chunk) {
    // Chunks must come by rising index: 0 to 30 and 30 to 90 merge into one stretch, and a next
    // chunk at 120 opens another.
    if (!stretches.empty() && stretches.back().first + stretches.back().count == chunk.first)
        stretches.back().count += chunk.count;
    else
        stretches.push_back({chunk.first, chunk.count});
}

void DrawList::BeginQuads(const Texture& texture, Vec3 centre, int order) {
    AddBlended(&texture, centre, order, _quads.size() / 4);
}

void DrawList::AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color) {
    AddQuad({centre - right + up, centre + right + up, centre + right - up, centre - right - up}, color);
}

void DrawList::AddQuad(const std::array<Vec3, 4>& corners, Color color) {
    constexpr Vec2 kUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < corners.size(); ++i) _quads.push_back({corners[i], kUvs[i], ToBytes(color)});
    // Counts towards the newest blended entry, so a run's quads must follow its BeginQuads with no
    // other blended entry between.
    ++_blended.back().count;
}

bool DrawList::Sees(const Bounds& bounds) const {
    const Vec3 centre = bounds.Center(), reach = bounds.Size() / 2.f;
    return std::ranges::all_of(_frustum, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the box corner farthest along the plane's normal. A box may pass all six planes
        // and still lie just outside the frustum.
        return glm::dot(normal, centre) + glm::dot(glm::abs(normal), reach) + plane.w >= 0;
    });
}

float DrawList::ShareOfHeight(Vec3 centre, float radius) const {
    const float depth = glm::dot(centre - _view.position, _view.Forward());
    // Covers a camera inside the ball or beyond it, and keeps the division below away from zero.
    if (depth <= radius) return 1;
    return std::min(radius / (depth * std::tan(glm::radians(_view.fieldOfView) / 2)), 1.f);
}

bool DrawList::SeesShadowOf(Bounds bounds) const {
    // Slides the top down the light to height 0: with a top at 2 and light from (0.6, 0.8, 0), the
    // shadow shifts by -1.5 in x.
    const Vec3 fall = -_lighting.toLight * std::max(bounds.max.y, 0.f) / std::max(_lighting.toLight.y, kLowestSun);
    bounds.Include(Bounds{Flat(bounds.min + fall), Flat(bounds.max + fall)});
    return Sees(bounds);
}

void DrawList::AddBlended(const Texture* texture, Vec3 centre, int order, size_t first) {
    _blended.push_back({order, glm::dot(centre - _view.position, _view.Forward()), _blended.size(), texture, first, 0});
}

} // namespace Engine
