// Drawing with bare GL, the floor that the engine's drawing is held against.
#pragma once

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"

namespace Engine {

// A mat4 attribute takes four locations, so `placement` fills 3 to 6, a column in each.
// Normalizing the turned normal undoes a uniform scale only. The shadow is looked up 0.08 off the
// surface along the normal, which keeps a face from shadowing itself.
inline constexpr std::string_view kBareVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat4 placement;
uniform mat4 viewProjection, toShadowMap;
out vec3 shaded, sunlight, shadowPoint;
void main() {
    vec4 world = placement * vec4(position, 1.0);
    vec3 n = normalize(mat3(placement) * normal);
    gl_Position = viewProjection * world;
    shaded = color.rgb * mix(vec3(0.85, 0.78, 0.70), vec3(0.77, 0.75, 0.85), 0.5 + 0.5 * n.y);
    sunlight = color.rgb * vec3(0.31, 0.30, 0.19) * max(dot(n, vec3(-0.40, 0.83, -0.39)), 0.0);
    shadowPoint = (toShadowMap * (world + vec4(0.08 * n, 0.0))).xyz;
})";
// The lookup in a shadow sampler gives the outcome of a depth comparison, from 0 to 1, so a point
// in full shadow keeps `shaded` and loses `sunlight`.
inline constexpr std::string_view kBareFragment = R"(
uniform highp sampler2DShadow shadowMap;
in vec3 shaded, sunlight, shadowPoint;
out vec4 result;
void main() { result = vec4(shaded + sunlight * texture(shadowMap, shadowPoint), 1.0); })";

/// One layer of a mesh, drawn once for each matrix.
struct BareMesh {
    explicit BareMesh(const Mesh::Layer& layer) : indices(layer.indices.size()) {
        gpu.Upload(std::as_bytes(std::span(layer.vertices)), layer.indices);
    }
    // Must come before Draw: until then `instances` is 0 and no copy is drawn. A later call
    // replaces the count, so it must pass all the places again.
    void Place(const std::vector<Mat4>& placements) {
        gpu.UploadInstances(std::as_bytes(std::span(placements)));
        instances = placements.size();
    }
    /// The first `count` indices, or all.
    void Draw(size_t count = SIZE_MAX) const { gpu.Draw(0, std::min(count, indices), instances); }

    // The order of the attributes must match the locations in kBareVertex: 0 to 2 for each vertex,
    // then the four columns of the matrix, one Vec4 apart, for each instance.
    GpuMesh gpu{{sizeof(Mesh::Vertex),
                 {{3, Attribute::kFloats, offsetof(Mesh::Vertex, position)},
                  {3, Attribute::kFloats, offsetof(Mesh::Vertex, normal)},
                  {4, Attribute::kBytes, offsetof(Mesh::Vertex, color)}}},
                {sizeof(Mat4),
                 {{4, Attribute::kFloats, 0},
                  {4, Attribute::kFloats, sizeof(Vec4)},
                  {4, Attribute::kFloats, 2 * sizeof(Vec4)},
                  {4, Attribute::kFloats, 3 * sizeof(Vec4)}}}};
    size_t indices, instances = 0;
};

/// A shadow map, and then the lit picture in the display's frame or another, as the engine draws them.
struct BarePasses {
    // Sets the matrices once, as a program keeps its uniforms; another view needs another
    // BarePasses. The target is only pointed to and must outlive this object.
    explicit BarePasses(const View& view, const FrameTarget* target = nullptr) : target(target) {
        shadows.Fit(view, Lighting().toLight);
        depth.Use();
        depth.Set("viewProjection", shadows.ViewProjection());
        lit.Use();
        lit.Set("viewProjection", view.ViewProjection());
        lit.Set("toShadowMap", shadows.ToMap());
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        // Front faces wind clockwise here, against GL's default; without this line culling would
        // drop the faces that should be seen.
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
    }

    // Both callbacks only issue draw calls, since the shader and target are already in place.
    // `casters` runs first because `seen` reads the depths it leaves.
    template <class Casters, class Seen>
    void Draw(Casters casters, Seen seen) const {
        shadows.BeginDrawing();
        depth.Use();
        casters();
        // Has to precede the clear, which acts on whichever target is bound, and that was the
        // shadow map until now.
        target ? target->Bind() : Display::BindTarget();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        lit.Use();
        shadows.Depths().Bind();
        seen();
    }

    // The depth pass needs no colour, hence the empty main. Sharing the vertex shader lets one
    // BareMesh serve both passes.
    const Shader depth{kBareVertex, "void main() {}"}, lit{kBareVertex, kBareFragment};
    ShadowMap shadows;
    const FrameTarget* target;
};

} // namespace Engine
