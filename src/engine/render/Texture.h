#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A picture in graphics memory. The first row of pixels is at v = 0.
class Texture {
public:
    enum class Format {
        Rgba,  ///< Four bytes a pixel.
        Red,   ///< One byte a pixel.
        Depth, ///< For a render target; sampled with a filtered comparison.
    };

    /// `pixels` may be null, to be written or drawn later.
    Texture(glm::ivec2 size, Format format, const void* pixels = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
    /// Keeps the present picture smooth when it is drawn small.
    void MakeMipmaps();
    void Bind(int unit = 0) const;

    glm::ivec2 Size() const { return _size; }
    uint32_t Id() const { return _id; }

private:
    glm::ivec2 _size;
    Format _format;
    uint32_t _id = 0;
};

} // namespace Engine
