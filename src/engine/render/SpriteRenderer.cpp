/*
 * Draws a sprite as one quad, placed by its object's world matrix or turned to the camera. Draw
 * works out the quad's half extents, skips it when out of view, and otherwise hands it to the
 * DrawList; the helpers below set up such renderers.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace Engine {
namespace {

constexpr float kDecalHeight = 0.12f; ///< Above rugs and floor marks.
constexpr int kDecalOrder = -2;

} // namespace

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds::Around(kZero, Vec3(size, 0)).Transformed(Self().WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Mat4& placement = Self().WorldMatrix();
    const Vec3 centre(placement[3]);
    Vec3 right = Vec3(placement[0]) * size.x / 2.f, up = Vec3(placement[1]) * size.y / 2.f;
    // Takes the camera's directions but keeps the lengths, so the object's scale still counts.
    if (facesCamera) {
        right = list.GetView().Right() * glm::length(right);
        up = list.GetView().Up() * glm::length(up);
    }
    // Halves (3, 0, 0) and (0, 2, 0) give a box of (6, 4, 0). Testing before GetTexture means that
    // an unseen sprite loads no pixels.
    if (!list.Sees(Bounds::Around(centre, 2.f * (glm::abs(right) + glm::abs(up))))) return;
    list.BeginQuads(sprite.GetTexture(), centre, order);
    list.AddQuad(centre, right, up, color);
}

SpriteRenderer& AddSprite(Object& object, Sprite sprite, Vec2 size) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    return renderer;
}

SpriteRenderer& AddDecal(Object& parent, std::string name, Sprite sprite, Vec2 size) {
    Object& decal = parent.AddChild(std::move(name), kUp * kDecalHeight).SetLocalEuler({90, 0, 0});
    SpriteRenderer& renderer = AddSprite(decal, std::move(sprite), size);
    renderer.order = kDecalOrder;
    return renderer;
}

} // namespace Engine
