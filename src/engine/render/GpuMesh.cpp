/*
 * The constructor records the attribute layout in a vertex array once, so that drawing needs only
 * to bind that array. Uploads replace the contents of the buffers while the recorded layout stays
 * valid.
 */
#include "engine/render/GpuMesh.h"

#include <GLES3/gl3.h>

#include "engine/platform/Display.h"

namespace Engine {

GpuMesh::GpuMesh(Layout vertex, Layout instance) {
    Display::NeedGl();
    glGenVertexArrays(1, &_array);
    glGenBuffers(kBufferCount, _buffers);
    glBindVertexArray(_array);
    // The vertex array remembers this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[kIndices]);
    // Shared by both calls of describe, which is why instance attributes follow the vertex ones.
    GLuint location = 0;
    const auto describe = [&](Buffer buffer, const Layout& layout) {
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[buffer]);
        for (const Attribute& attribute : layout.attributes) {
            const bool bytes = attribute.type == Attribute::kBytes;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                                  GLsizei(layout.stride), reinterpret_cast<const void*>(attribute.offset));
            // A divisor of 1 advances the attribute once per instance, 0 once per vertex.
            glVertexAttribDivisor(location++, buffer == kInstances);
        }
    };
    describe(kVertices, vertex);
    describe(kInstances, instance);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(kBufferCount, _buffers);
}

void GpuMesh::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    // Also brings back the index buffer's binding, on which the second glBufferData relies.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[kVertices]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::UploadInstances(std::span<const std::byte> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[kInstances]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size()), instances.data(), GL_STREAM_DRAW);
}

void GpuMesh::Draw(size_t firstIndex, size_t indexCount, size_t instances) const {
    glBindVertexArray(_array);
    // OpenGL takes the start as a byte offset: index 30 becomes 120.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), GLsizei(instances));
}

} // namespace Engine
