#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace Engine {
namespace {

constexpr float kTallestReceiver = 6;
constexpr float kLongestReach = 80; ///< From the camera, in depth.
constexpr float kDepthMargin = 40;  ///< Towards the light, for casters above the view.
constexpr float kSizeStep = 4;

} // namespace

ShadowMap::ShadowMap() : _depths(glm::ivec2(kSize), Texture::Format::Depth) {
    glGenFramebuffers(1, &_framebuffer);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &_framebuffer);
}

void ShadowMap::Fit(const View& view, Vec3 toLight) {
    const Vec3 ahead = std::abs(toLight.y) > 0.3f ? kForward : kUp;
    const Mat4 toLightSpace = glm::lookAtLH(Vec3(0), -toLight, ahead);
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        for (const float height : {0.f, kTallestReceiver}) {
            const Vec3 direction = view.Through(corner);
            const float toHeight = (height - view.position.y) / std::min(direction.y, -1e-4f);
            const float depth = std::clamp(toHeight, 0.f, std::min(kLongestReach, view.farPlane));
            const Vec3 point(toLightSpace * Vec4(view.position + direction * depth, 1));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    // A steady size, moved by whole texels, keeps the shadows' edges from crawling as the camera moves.
    const Vec2 size = (glm::floor(Vec2(high - low) / kSizeStep + 0.1f) + 1.f) * kSizeStep;
    const Vec2 texel = size / float(kSize - 2);
    const Vec2 corner = glm::floor((Vec2(low + high) - size) / 2.f / texel) * texel;
    _viewProjection = glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y, low.z - kDepthMargin,
                                      high.z + kDepthMargin) *
                      toLightSpace;
    _texelSize = std::max(texel.x, texel.y);
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths.Id(), 0);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays empty, since all that lies beyond the map takes its shadow from there.
    glViewport(1, 1, kSize - 2, kSize - 2);
}

Mat4 ShadowMap::ToMap() const {
    const float inner = 0.5f * (kSize - 2) / kSize;
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(inner, inner, 0.5f)) * _viewProjection;
}

} // namespace Engine
