// The meshes of floors and walls, in world coordinates, styled by `layouts/surfaces.json`.
#pragma once

#include <string_view>

#include "content/layout/OfficeLayout.h"
#include "engine/render/Mesh.h"

namespace Quillmont {

inline constexpr float kWallThickness = 0.4f;
inline constexpr float kTallWallHeight = 6;

/// Planks, tiles or the like, with their top at `height`.
Mesh FloorMesh(const Area& area, std::string_view kind, float height);
/// A striped wall along X, with a wainscot.
Mesh TallWallMesh(const Area& wall);
/// A wall that hides nobody from the camera.
Mesh LowWallMesh(const Area& wall);
/// The floor that a wall's line covers.
Area WallFootprint(const Area& wall);

} // namespace Quillmont
