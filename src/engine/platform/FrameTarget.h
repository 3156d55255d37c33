#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/platform/Bitmap.h"

namespace Engine {

class Shader;

/// How a frame's edges are smoothed. Multisampling is the finest; on a device that cannot afford it, a pass over the
/// finished picture blends the pixels along each edge that it finds.
enum class AntiAliasing { None, Multisample, EdgeBlur };

/// The colour, depth and stencil buffers that a frame is drawn into, anti-aliased or not. Needs a current GL context.
class FrameTarget {
public:
    enum class Alpha { Opaque, Kept };

    /// With an edge blur, the world may be drawn smaller, at `worldScale` of the size in each direction: smoothing its
    /// edges then brings it up to the whole size, its depths too, and what follows is drawn at the whole size.
    FrameTarget(glm::ivec2 size, AntiAliasing antiAliasing, float worldScale = 1);
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    /// Directs drawing here, and sets the viewport.
    void Bind() const;
    /// The same for a new picture, whose edges are not yet smoothed.
    void Start();
    /// With an edge blur, blurs what has been drawn so far, and directs what follows, such as text that is smooth
    /// already, onto the blurred picture. It keeps the depths.
    void SmoothEdges();
    Bitmap Read(Alpha alpha = Alpha::Opaque) const;
    /// Copies the picture into the window's back buffer; `corner` counts from the bottom left.
    void CopyToWindow(glm::ivec2 corner) const;
    /// Smooths what has been drawn so far into the finished picture, as reading or showing it does.
    void Resolve() const;

private:
    enum Framebuffer { kDrawn, kResolved, kFramebufferCount };
    enum Renderbuffer { kDrawnColor, kDrawnDepth, kResolvedColor, kResolvedDepth, kRenderbufferCount };

    void DrawEdgeBlur() const;

    void Attach(Renderbuffer buffer, unsigned attachment, unsigned format, int samples, glm::ivec2 size) const;
    void BindFinishedPicture() const;
    bool IsScaled() const { return _drawnSize != _size; }

    glm::ivec2 _size;
    glm::ivec2 _drawnSize; ///< Where it differs from `_size`, the world is drawn smaller.
    AntiAliasing _antiAliasing;
    unsigned _framebuffers[kFramebufferCount]{};
    unsigned _renderbuffers[kRenderbufferCount]{};
    unsigned _drawnPicture = 0; ///< With an edge blur, the drawn colours are a texture that it reads.
    unsigned _drawnDepths = 0;  ///< And, drawn smaller, the depths.
    bool _smoothed = false;
    std::unique_ptr<Shader> _edgeBlur;
};

} // namespace Engine
