#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// An unlit picture in the object's XY plane, upright when seen along its +Z.
class SpriteRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;

    Sprite sprite; ///< With none, a plain rectangle.
    Color color;
    Vec2 size{1};  ///< Local units.
    int order = 0; ///< Among see-through things, the higher is drawn on top.
    bool facesCamera = false;

private:
    void Draw(DrawList& list) const override;
};

SpriteRenderer& AddSprite(Object& object, Sprite sprite, Vec2 size);
/// Lays a picture on the floor as a new child, its top towards the parent's +Z.
SpriteRenderer& AddDecal(Object& parent, std::string name, Sprite sprite, Vec2 size);

} // namespace Engine
