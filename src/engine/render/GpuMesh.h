#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Engine {

/// What has been drawn since the runtime started; a profiler takes differences.
struct DrawStats {
    long drawCalls = 0;
    long triangles = 0;       ///< In the picture.
    long shadowTriangles = 0; ///< In the shadow map.
};

/// One input of a vertex shader.
struct Attribute {
    enum Type { kFloats, kBytes }; ///< Bytes arrive as 0 to 1.

    int count;
    Type type;
    size_t offset;
};

/// Indexed triangles in graphics memory, with optional per-instance data. Attributes take the locations 0, 1, ... in
/// the order given, the per-instance ones last.
class GpuMesh {
public:
    struct Layout {
        size_t stride = 0;
        std::initializer_list<Attribute> attributes;
    };

    explicit GpuMesh(Layout vertex, Layout instance = {0, {}});
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void UploadInstances(std::span<const std::byte> instances);
    /// Draws with the program in use.
    void Draw(size_t firstIndex, size_t indexCount, size_t instances = 1) const;

private:
    enum Buffer { kVertices, kIndices, kInstances, kBufferCount };

    uint32_t _array = 0;
    uint32_t _buffers[kBufferCount] = {};
};

} // namespace Engine
