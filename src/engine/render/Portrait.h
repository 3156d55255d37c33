#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a mesh on a transparent ground, as large as fits, with premultiplied alpha. The light stands to the viewer as
/// it does in the game. Leaves the graphics state as it was, so it may interrupt other drawing.
Bitmap PaintPortrait(const Mesh& mesh, const PortraitView& view, glm::ivec2 size);

} // namespace Engine
