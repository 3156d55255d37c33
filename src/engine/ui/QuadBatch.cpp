/*
 * Collects quads into runs of one material and draws each run with one call. Begin picks or opens
 * a run, Add puts corners into it, and Flush draws the runs in order and empties them, so Add
 * needs a Begin before it. Outlines, bands, fills and glyph edges are worked out for each pixel
 * from values that the vertices carry.
 */
#include "engine/ui/QuadBatch.h"

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aCoordinates;
layout(location = 2) in vec4 aBox;
layout(location = 3) in vec4 aDetails;
layout(location = 4) in vec4 aFace;
layout(location = 5) in vec4 aEdge;
layout(location = 6) in vec4 aOutline;
out vec4 coordinates;
flat out vec4 box, details, face, edge, outline;

void main() {
    gl_Position = aPosition;
    coordinates = aCoordinates;
    box = aBox;
    details = aDetails;
    face = aFace;
    edge = aEdge;
    outline = aOutline;
})";

// For a shape, box holds half the size, the radius and the outline's width; details holds the
// heights of edge and shine, the turn and the pattern. Each layer is weighted by the difference of
// two covers, so that layers do not bleed into each other: where whole is 0.5 and body 0, the
// pixel gets half the outline and nothing else. For a glyph, box.w is the field's value at the
// edge and box.z scales a pixel to field units.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;
in vec4 coordinates;
flat in vec4 box, details, face, edge, outline;
out vec4 result;

const float kDashed = 1.0, kRays = 2.0, kRayCount = 18.0, kShine = 0.3, kSharpening = -0.4;

// How much of this pixel lies in the rounded box, once that is inset all round and at its top and bottom.
float Cover(float inset, float top, float bottom, float pixel) {
    vec2 reach = box.xy - inset - vec2(0.0, (top + bottom) / 2.0);
    float radius = clamp(box.z - inset, 0.0, min(reach.x, reach.y));
    vec2 q = abs(coordinates.xy - vec2(0.0, (bottom - top) / 2.0)) - reach + radius;
    return clamp(0.5 - (length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius) / pixel, 0.0, 1.0);
}

// Clockwise from the top, 0 to 1.
float Turn(vec2 p) { return atan(-p.x, -p.y) / 6.2831853 + 0.5; }

float RadialFill() {
    if (abs(details.z) >= 1.0) return 1.0;
    return step(Turn(coordinates.xy * vec2(sign(details.z), 1.0)), abs(details.z));
}

float Dash(float pixel) {
    vec2 p = abs(coordinates.xy);
    bool upright = p.x - box.x > p.y - box.y;
    float side = upright ? box.y : box.x;
    float period = side / max(1.0, round(side / (box.w * 6.0)));
    float fromMiddle = abs(fract((upright ? p.y : p.x) / period + 0.5) - 0.5) * period;
    return clamp(0.5 + (0.35 * period - fromMiddle) / pixel, 0.0, 1.0);
}

void main() {
    float pixel = 0.7071 * length(vec4(dFdx(coordinates.xy), dFdy(coordinates.xy)));
#if defined(GLYPH)
    float field = texture(picture, coordinates.zw).a;
    result = face * clamp(0.5 + (field - box.w) / (pixel * box.z), 0.0, 1.0);
#elif defined(PICTURE)
    result = texture(picture, coordinates.zw, kSharpening) * face;
    if (ORNATE) result *= RadialFill() * (box.z > 0.0 ? Cover(0.0, 0.0, 0.0, pixel) : 1.0);
#else
    float whole = Cover(0.0, 0.0, 0.0, pixel);
    float body = Cover(box.w, 0.0, 0.0, pixel);
    float top = Cover(box.w, 0.0, details.x, pixel);
    float matt = Cover(box.w, details.y, details.x, pixel);
    vec4 paint = face;
    if (ORNATE && details.w == kRays) {
        vec2 ray = coordinates.xy + vec2(0.0, box.y * 0.6);
        float wave = abs(fract(Turn(ray) * kRayCount) - 0.5) - 0.25;
        paint = mix(face, edge, clamp(0.5 + wave * 6.2831853 * length(ray) / (kRayCount * pixel), 0.0, 1.0));
    }
    result = outline * (whole - body) * (ORNATE && details.w == kDashed ? Dash(pixel) : 1.0) + edge * (body - top)
        + mix(paint, vec4(paint.a), kShine) * (top - matt) + paint * matt;
    if (ORNATE) result *= RadialFill();
#endif
})";

// ORNATE becomes a constant, so plain quads skip the cost of radial fills, patterns and rounded
// pictures.
Shader Compile(std::string_view kind, bool ornate) {
    return {kVertexSource, kFragmentSource, fmt::format("#define {}\n#define ORNATE {}\n", kind, ornate)};
}

void Scissor(const std::optional<Area>& area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    // The corners are rounded, not the size, so that areas sharing an edge at 10.4 both cut at 10.
    // OpenGL refuses a negative size, hence the 0.
    const glm::ivec2 corner = glm::round(area->min);
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(area->max)} - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

// A material's program indexes this list in Flush, so the two orders must agree. Glyphs need one
// variant, as their branch does not read ORNATE.
QuadBatch::QuadBatch()
    : _programs{Compile("SHAPE", false), Compile("SHAPE", true), Compile("PICTURE", false), Compile("PICTURE", true),
                Compile("GLYPH", false)} {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    GLuint location = 0;
    const auto declare = [&location](GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, 255 to 1.0. Locations count up with each call, so the calls must
        // follow the shader's layout.
        glVertexAttribPointer(location++, 4, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    for (auto offset :
         {offsetof(Vertex, position), offsetof(Vertex, coordinates), offsetof(Vertex, box), offsetof(Vertex, details)})
        declare(GL_FLOAT, offset);
    for (auto offset : {offsetof(Vertex, face), offsetof(Vertex, edge), offsetof(Vertex, outline)})
        declare(GL_UNSIGNED_BYTE, offset);
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void QuadBatch::Begin(const Material& material, const Area& bounds) {
    // Quads may join an earlier run as long as they overlap nothing that is drawn after it.
    _current = _runCount;
    // Goes back from the newest run to the first that overlaps. After runs A and B, a quad of A's
    // material joins A, unless it overlaps B: then it opens a third run, drawn over B. The
    // material is compared before the overlap, since an overlapped run may itself be joined; its
    // later quads are drawn on top.
    for (std::size_t i = _runCount; i-- > 0;) {
        if (_runs[i].material == material) _current = i;
        if (std::ranges::any_of(_runs[i].covered, [&](const Area& area) { return area.Overlaps(bounds); })) break;
    }
    if (_current == _runCount) {
        // The list does not shrink, so emptied runs keep their vectors' memory for later use.
        _runs.resize(std::max(_runs.size(), ++_runCount));
        _runs[_current].material = material;
    }
    _runs[_current].covered.push_back(bounds);
}

void QuadBatch::Add(const std::array<Vertex, 4>& corners) {
    // The triangles share the diagonal from 0 to 2, so the corners must go round the quad in
    // order.
    for (std::size_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _runs[_current].vertices.push_back(corners[corner]);
}

int QuadBatch::Flush(bool depthTested) {
    if (_runCount == 0) return 0;
    depthTested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    // Quads leave no depth behind, so among themselves the drawing order decides which is on top.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is not multiplied by its alpha here, because the colours already are.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    for (std::size_t i = 0; i < _runCount; ++i) {
        Run& run = _runs[i];
        _programs[static_cast<std::size_t>(run.material.program)].Use();
        if (run.material.texture) run.material.texture->Bind();
        Scissor(run.material.scissor);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(run.vertices.size() * sizeof(Vertex)),
                     run.vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(run.vertices.size()));
        run.vertices.clear();
        run.covered.clear();
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask too, so it is put back.
    glDepthMask(GL_TRUE);
    return static_cast<int>(std::exchange(_runCount, 0));
}

} // namespace Engine
