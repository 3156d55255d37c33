#include "engine/platform/FrameTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {

namespace {

constexpr int kSamples = 4; // Every GLES 3 device has this many.

} // namespace

FrameTarget::FrameTarget(glm::ivec2 size, bool antiAliased) : _size(size), _antiAliased(antiAliased) {
    glGenFramebuffers(kFramebufferCount, _framebuffers);
    glGenRenderbuffers(kRenderbufferCount, _renderbuffers);
    if (antiAliased) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[kResolved]);
        Attach(kResolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }
    const int samples = antiAliased ? kSamples : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[kDrawn]);
    Attach(kDrawnColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    Attach(kDrawnDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
}

FrameTarget::~FrameTarget() {
    glDeleteFramebuffers(kFramebufferCount, _framebuffers);
    glDeleteRenderbuffers(kRenderbufferCount, _renderbuffers);
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[kDrawn]);
    glViewport(0, 0, _size.x, _size.y);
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

void FrameTarget::Attach(Renderbuffer buffer, unsigned attachment, unsigned format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffers[buffer]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _renderbuffers[buffer]);
}

void FrameTarget::BindFinishedPicture() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[kDrawn]);
    if (!_antiAliased) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[kResolved]);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[kResolved]);
}

} // namespace Engine
