#include "engine/platform/FrameTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Shader.h"

namespace Engine {

namespace {

constexpr int kSamples = 4; // Every GLES 3 device has this many.

/// One triangle that covers the screen, with the picture's coordinates.
constexpr std::string_view kWholeScreenVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Finds an edge by the brightness of the four diagonal neighbours, and blends along it, never across: a flat area
/// and a fine detail keep their pixels. The pixel and its neighbours are read whole, which a software rasteriser does
/// faster than a filtered read; they are the same. The blend is of two filtered reads close by, one to either side
/// along the edge: a software rasteriser runs every read for every pixel, flat or not, and two more reads further out
/// cost a third of the pass while smoothing long, shallow edges only a little more.
/// SCALED: the picture was drawn smaller than the target. Each pixel looks at the drawn pixel it lies in, brings a
/// flat area up by filtered reads where it lies and an edge by the blend, the same two reads, and takes that pixel's
/// depth.
constexpr std::string_view kEdgeBlurFragment = R"(
uniform sampler2D picture;
uniform vec2 texel;
#ifdef SCALED
uniform highp sampler2D depths;
uniform vec2 toDrawn;
#endif
in vec2 uv;
out vec4 result;

const float kFlattest = 1.0 / 24.0;
const float kFlatShare = 1.0 / 8.0;
const float kLongestReach = 3.0;

float Brightness(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)); }
vec4 At(vec2 from, vec2 offset) { return texture(picture, from + offset * texel); }

void main() {
#ifdef SCALED
    vec2 drawn = gl_FragCoord.xy * toDrawn;
    vec2 here = drawn * texel;
    ivec2 at = ivec2(drawn);
    gl_FragDepth = texelFetch(depths, at, 0).r;
#else
    vec2 here = uv;
    ivec2 at = ivec2(gl_FragCoord.xy);
#endif
    ivec2 low = max(at - 1, ivec2(0)), high = min(at + 1, textureSize(picture, 0) - 1);
    vec4 centre = texelFetch(picture, at, 0);
    float m = Brightness(centre);
    float nw = Brightness(texelFetch(picture, ivec2(low.x, high.y), 0)), ne = Brightness(texelFetch(picture, high, 0));
    float sw = Brightness(texelFetch(picture, low, 0)), se = Brightness(texelFetch(picture, ivec2(high.x, low.y), 0));
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    bool even = brightest - darkest < max(kFlattest, brightest * kFlatShare);
#ifndef SCALED
    if (even) {
        result = centre;
        return;
    }
#endif
    vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
    float damping = max((nw + ne + sw + se) * 0.25 * 0.125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kLongestReach, kLongestReach);
#ifdef SCALED
    // A flat area is only brought up: both reads fall where the pixel lies.
    if (even) along = vec2(0.0);
#endif
    result = 0.5 * (At(here, along * (1.0 / 3.0 - 0.5)) + At(here, along * (2.0 / 3.0 - 0.5)));
}
)";

} // namespace

FrameTarget::FrameTarget(glm::ivec2 size, AntiAliasing antiAliasing, float worldScale)
    : _size(size),
      _drawnSize(antiAliasing == AntiAliasing::EdgeBlur && worldScale < 1
                     ? glm::max(glm::ivec2(glm::round(glm::vec2(size) * worldScale)), 1)
                     : size),
      _antiAliasing(antiAliasing) {
    glGenFramebuffers(kFramebufferCount, _framebuffers);
    glGenRenderbuffers(kRenderbufferCount, _renderbuffers);
    const int samples = antiAliasing == AntiAliasing::Multisample ? kSamples : 0;
    const auto texture = [this](unsigned& name, GLenum format, GLenum filter, GLenum attachment) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, _drawnSize.x, _drawnSize.y);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        for (const GLenum minOrMag : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, minOrMag, GLint(filter));
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, name, 0);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[kDrawn]);
    if (IsScaled())
        texture(_drawnDepths, GL_DEPTH24_STENCIL8, GL_NEAREST, GL_DEPTH_STENCIL_ATTACHMENT);
    else
        Attach(kDrawnDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, _size);
    if (antiAliasing == AntiAliasing::EdgeBlur) {
        texture(_drawnPicture, GL_RGBA8, GL_LINEAR, GL_COLOR_ATTACHMENT0);
        _edgeBlur =
            std::make_unique<Shader>(kWholeScreenVertex, kEdgeBlurFragment, IsScaled() ? "#define SCALED\n" : "");
    } else {
        Attach(kDrawnColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, _size);
    }
    if (antiAliasing == AntiAliasing::None) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[kResolved]);
    Attach(kResolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, _size);
    if (IsScaled())
        Attach(kResolvedDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0, _size);
    else if (antiAliasing == AntiAliasing::EdgeBlur)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  _renderbuffers[kDrawnDepth]);
}

FrameTarget::~FrameTarget() {
    glDeleteFramebuffers(kFramebufferCount, _framebuffers);
    glDeleteRenderbuffers(kRenderbufferCount, _renderbuffers);
    glDeleteTextures(1, &_drawnPicture);
    glDeleteTextures(1, &_drawnDepths);
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[_smoothed ? kResolved : kDrawn]);
    const glm::ivec2 size = _smoothed ? _size : _drawnSize;
    glViewport(0, 0, size.x, size.y);
}

void FrameTarget::Start() {
    _smoothed = false;
    Bind();
}

void FrameTarget::SmoothEdges() {
    if (_antiAliasing != AntiAliasing::EdgeBlur || _smoothed) return;
    Resolve();
    _smoothed = true;
    Bind();
}

Bitmap FrameTarget::Read(Alpha alpha) const {
    const auto rowBytes = static_cast<ptrdiff_t>(_size.x) * Bitmap::kChannels;
    Bitmap picture{_size, std::vector<uint8_t>(static_cast<size_t>(rowBytes * _size.y))};
    BindFinishedPicture();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());

    const auto row = [&](int y) { return picture.rgba.begin() + y * rowBytes; };
    for (int y = 0; y < _size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
    if (alpha == Alpha::Kept) return picture;
    // Blending leaves alpha below one, but a screen is opaque.
    for (size_t at = 3; at < picture.rgba.size(); at += Bitmap::kChannels) picture.rgba[at] = 255;
    return picture;
}

void FrameTarget::CopyToWindow(glm::ivec2 corner) const {
    BindFinishedPicture();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (corner.x > 0) {
        const GLfloat black[] = {0, 0, 0, 1};
        glClearBufferfv(GL_COLOR, 0, black);
    }
    const glm::ivec2 end = corner + _size;
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::Attach(Renderbuffer buffer, unsigned attachment, unsigned format, int samples,
                         glm::ivec2 size) const {
    glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffers[buffer]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _renderbuffers[buffer]);
}

void FrameTarget::Resolve() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[kDrawn]);
    if (_antiAliasing == AntiAliasing::None || _smoothed) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[kResolved]);
    if (_antiAliasing == AntiAliasing::EdgeBlur)
        DrawEdgeBlur();
    else
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::DrawEdgeBlur() const {
    GLint program = 0, texture = 0, vertexArray = 0, depthFunction = GL_LESS, depthsUnitTexture = 0;
    GLboolean writesDepth = GL_TRUE;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
    const GLboolean blending = glIsEnabled(GL_BLEND), depthTest = glIsEnabled(GL_DEPTH_TEST),
                    culling = glIsEnabled(GL_CULL_FACE);
    for (const GLenum state : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(state);
    glViewport(0, 0, _size.x, _size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _drawnPicture);
    glBindVertexArray(0);
    _edgeBlur->Use();
    _edgeBlur->Set("picture", 0);
    _edgeBlur->Set("texel", 1.f / glm::vec2(_drawnSize));
    if (IsScaled()) {
        // The depths come up with the colours, for what is drawn over the world and hidden by it.
        glActiveTexture(GL_TEXTURE1);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &depthsUnitTexture);
        glBindTexture(GL_TEXTURE_2D, _drawnDepths);
        glActiveTexture(GL_TEXTURE0);
        _edgeBlur->Set("depths", 1);
        _edgeBlur->Set("toDrawn", glm::vec2(_drawnSize) / glm::vec2(_size));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // Whoever draws next finds things as it left them.
    if (IsScaled()) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, GLuint(depthsUnitTexture));
        glActiveTexture(GL_TEXTURE0);
        glDepthFunc(GLenum(depthFunction));
        glDepthMask(writesDepth);
        glDisable(GL_DEPTH_TEST);
    }
    glUseProgram(GLuint(program));
    glBindTexture(GL_TEXTURE_2D, GLuint(texture));
    glBindVertexArray(GLuint(vertexArray));
    if (blending) glEnable(GL_BLEND);
    if (depthTest) glEnable(GL_DEPTH_TEST);
    if (culling) glEnable(GL_CULL_FACE);
}

void FrameTarget::BindFinishedPicture() const {
    Resolve();
    if (_antiAliasing != AntiAliasing::None) glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[kResolved]);
}

} // namespace Engine
