#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// An unlit line that lies flat along a path: a solid band, or a row of pictures.
class LineRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;

    std::vector<Vec3> points; ///< In the world.
    float width = 1;
    Color color;
    Sprite sprite;         ///< Repeated along the line, its right side leading. With none, the line is solid.
    float spacing = 1.3f;  ///< From one picture to the next.
    float scrollSpeed = 0; ///< Units per game second at which the pictures march towards the end.
    int order = -1;        ///< Among see-through things, the higher is drawn on top.

private:
    void Draw(DrawList& list) const override;
    void DrawBand(DrawList& list) const;
    void DrawPictures(DrawList& list) const;
};

} // namespace Engine
