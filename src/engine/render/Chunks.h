#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

/// Cuts scenery into square pieces that can be culled. They come in the order that shades the fewest pixels twice:
/// what stands on the floor, then the floor from its top layer down.
std::vector<SharedMesh> CutIntoChunks(const Mesh& scenery);

} // namespace Engine
