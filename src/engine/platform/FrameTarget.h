#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/Bitmap.h"

namespace Engine {

/// The colour, depth and stencil buffers that a frame is drawn into, anti-aliased or not. Needs a current GL context.
class FrameTarget {
public:
    enum class Alpha { Opaque, Kept };

    FrameTarget(glm::ivec2 size, bool antiAliased);
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    /// Directs drawing here, and sets the viewport.
    void Bind() const;
    Bitmap Read(Alpha alpha = Alpha::Opaque) const;
    /// Copies the picture into the window's back buffer; `corner` counts from the bottom left.
    void CopyToWindow(glm::ivec2 corner) const;

private:
    enum Framebuffer { kDrawn, kResolved, kFramebufferCount };
    enum Renderbuffer { kDrawnColor, kDrawnDepth, kResolvedColor, kRenderbufferCount };

    void Attach(Renderbuffer buffer, unsigned attachment, unsigned format, int samples) const;
    void BindFinishedPicture() const;

    glm::ivec2 _size;
    bool _antiAliased;
    unsigned _framebuffers[kFramebufferCount]{};
    unsigned _renderbuffers[kRenderbufferCount]{};
};

} // namespace Engine
