/*
 * Paints one mesh into an offscreen target and reads it back as a bitmap. PaintPortrait brings the
 * mesh to a fixed size, fits a view around its upper part and runs the shared Painter on a list
 * that holds only this mesh. KeptGlState is made before the target and so destroyed after it,
 * which puts the caller's GL state back last.
 */
#include "engine/render/Portrait.h"

#include <GLES3/gl3.h>

#include "engine/core/Runtime.h"
#include "engine/platform/Display.h"
#include "engine/platform/FrameTarget.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

constexpr float kFieldOfView = 24;
constexpr float kSitterSize = 4; ///< Every mesh is brought to a person's size, which the shadow map is made for.

/// Puts back, when it ends, what painting changes.
class KeptGlState {
public:
    KeptGlState() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_buffer);
        glGetIntegerv(GL_VIEWPORT, _viewport);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &_writesDepth);
        for (size_t i = 0; i < std::size(kSwitches); ++i) _switches[i] = glIsEnabled(kSwitches[i]);
    }

    // This binds both the drawing and the reading framebuffer to the one that was drawn to. The
    // index buffer needs no line of its own, as it belongs to the vertex array.
    ~KeptGlState() {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_framebuffer));
        glUseProgram(GLuint(_program));
        glBindVertexArray(GLuint(_vertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, GLuint(_buffer));
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        glDepthMask(_writesDepth);
        for (size_t i = 0; i < std::size(kSwitches); ++i) (_switches[i] ? glEnable : glDisable)(kSwitches[i]);
    }

private:
    static constexpr GLenum kSwitches[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};

    GLint _framebuffer = 0, _program = 0, _vertexArray = 0, _buffer = 0, _viewport[4] = {};
    GLboolean _writesDepth = GL_TRUE, _switches[std::size(kSwitches)] = {};
};

// `height` is in the mesh's own units, before `placement`; the points come back placed.
std::vector<Vec3> PointsAbove(const Mesh& mesh, float height, const Mat4& placement) {
    std::vector<Vec3> points;
    for (int kind = 0; kind < Mesh::kLayerCount; ++kind)
        for (const Mesh::Vertex& vertex : mesh.GetLayer(kind).vertices)
            if (vertex.position.y >= height) points.emplace_back(placement * Vec4(vertex.position, 1));
    return points;
}

} // namespace

Bitmap PaintPortrait(const Mesh& mesh, const PortraitView& view, glm::ivec2 size) {
    Display::NeedGl();
    const KeptGlState kept;
    const FrameTarget target(size, AntiAliasing::Multisample);
    target.Bind();
    Painter::Clear({0, 0, 0, 0});
    // An empty mesh gives a clear picture; it has no size to divide by below.
    if (mesh.Empty()) return target.Read(FrameTarget::Alpha::Kept);

    const Bounds& bounds = mesh.LocalBounds();
    // The right-hand placement acts first and puts the middle of the base at the origin. The scale
    // then makes the diagonal of the bounds 4 long: a diagonal of 8 is halved.
    const Mat4 placement = Placement(kZero, {0, 180 + view.yaw, 0}, Vec3(kSitterSize / glm::length(bounds.Size()))) *
                           Placement(-Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z));
    // `view.top` is the share of the height to frame: for a mesh from 0 to 2, a top of 0.25 takes
    // the vertices from 1.5 up.
    const auto framed = PointsAbove(mesh, bounds.min.y + bounds.Size().y * (1 - view.top), placement);
    DrawList list;
    list.Begin(View::Framing(framed, Euler(view.pitch, 0, 0) * kForward, kFieldOfView, float(size.x) / size.y), {});
    // The whole mesh is drawn, so what lies below the framed part may run off the picture.
    list.Add(mesh, placement);
    Runtime::Get<Painter>().Paint(list);
    return target.Read(FrameTarget::Alpha::Kept);
}

} // namespace Engine
