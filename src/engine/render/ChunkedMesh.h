#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

/// Scenery cut into small squares that can be culled. Neighbours in a row follow each other, so what is in view takes
/// a draw call for each row. The order shades few pixels twice: what stands on the floor, then the floor from its top
/// layer down. Scenery is seen and lit from above, so its undersides are left out.
struct ChunkedMesh {
    /// A stretch of the indices of `opaque`, counted through its casting layer and on through its shadowless one.
    struct Chunk {
        Bounds bounds;
        size_t first, count;
        bool casts;
    };

    explicit ChunkedMesh(const Mesh& scenery = {});

    SharedMesh opaque;
    std::vector<Chunk> chunks;
    std::vector<Mesh> translucent; ///< One for each square that has any.
};

} // namespace Engine
