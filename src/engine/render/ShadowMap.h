#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace Engine {

/// Depths as the light sees them, over the stretch of floor that is in view.
class ShadowMap {
public:
    static constexpr int kSize = 1024;

    ShadowMap();
    ~ShadowMap();

    void Fit(const View& view, Vec3 toLight);
    /// Directs drawing into the map, and empties it.
    void BeginDrawing() const;

    const Texture& Depths() const { return _depths; }
    const Mat4& ViewProjection() const { return _viewProjection; }
    /// From the world to the map's coordinates, 0 to 1.
    Mat4 ToMap() const;
    /// In world units.
    float TexelSize() const { return _texelSize; }

private:
    Texture _depths;
    uint32_t _framebuffer = 0;
    Mat4 _viewProjection{1};
    float _texelSize = 0;
};

} // namespace Engine
