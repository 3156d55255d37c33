/*
 * Holds the GLSL for lit meshes and for flat textured quads. The mesh vertex stage splits the
 * light in two: `sunlight`, which a shadow can take away, and `shaded`, the rest; the fragment
 * stage adds them after its shadow lookup. A vertex's `light.x` runs from plain colour at 0 to
 * fully lit at 1, and `light.y` is the share of the sun that shadows affect. For instances, cross
 * products of the matrix rows keep normals right under uneven scaling. Both kinds put out colour
 * multiplied by alpha.
 */
#pragma once

#include <string_view>

namespace Engine {

/// Meshes are lit for each vertex, so that a fragment only has to look up its shadow. Variants: INSTANCED, DEPTH_ONLY
/// for the shadow map, and TEXTURED for a picture laid on from above.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 light;
#ifdef INSTANCED
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
#endif
uniform mat4 viewProjection;

#ifndef DEPTH_ONLY
uniform mat4 toShadowMap;
uniform float shadowTexel;
uniform vec3 toLight;
uniform vec3 lightColor;
out vec4 shaded;
out vec3 sunlight;
out vec3 shadowPoint;

const vec3 kGround = vec3(217.0, 199.0, 179.0) / 255.0;
const vec3 kSky = vec3(196.0, 191.0, 217.0) / 255.0;
const vec3 kSun = 0.31 * vec3(255.0, 250.0, 158.0) / 255.0;
#endif

#ifdef TEXTURED
uniform float tileSize;
out vec2 uv;
#endif

void main() {
#ifdef INSTANCED
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    vec3 n = normal * mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    vec4 albedo = color * tint;
#else
    vec3 world = position;
    vec3 n = normal;
    vec4 albedo = color;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
    n *= inversesqrt(max(dot(n, n), 1e-30));
    vec3 base = albedo.rgb * albedo.a;
    vec3 ambient = mix(kGround, kSky, 0.5 + 0.5 * n.y);
    vec3 sun = base * lightColor * kSun * max(dot(n, toLight), 0.0) * light.x;
    sunlight = sun * light.y;
    shaded = vec4(base * mix(vec3(1.0), ambient * lightColor, light.x) + sun - sunlight, albedo.a);
    // Stepping off the surface keeps it from shadowing itself.
    shadowPoint = (toShadowMap * vec4(world + (1.5 * n + 0.5 * toLight) * shadowTexel, 1.0)).xyz;
#endif
#ifdef TEXTURED
    uv = vec2(world.x, -world.z) / tileSize;
#endif
}
)";

// `fract` repeats the picture but jumps from 1 to 0 at each seam. The gradients therefore come
// from the unwrapped `uv`; otherwise a seam would pick a far too coarse mip level and show as a
// line.
inline constexpr std::string_view kMeshFragmentShader = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
uniform highp sampler2DShadow shadowMap;
in vec4 shaded;
in vec3 sunlight;
in vec3 shadowPoint;
out vec4 result;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 uv;
#endif

void main() {
    result = vec4(shaded.rgb + sunlight * texture(shadowMap, shadowPoint), shaded.a);
#ifdef TEXTURED
    result *= textureGrad(picture, fract(uv), dFdx(uv), dFdy(uv));
#endif
}
#endif
)";

// Corners arrive in world space and are not lit. A colour of (1, 0.5, 0) at alpha 0.5 goes on as
// (0.5, 0.25, 0).
inline constexpr std::string_view kQuadVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = corner;
    tint = vec4(color.rgb * color.a, color.a);
}
)";

// The product is premultiplied only if the picture is too.
inline constexpr std::string_view kQuadFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
    result = tint * texture(picture, uv);
}
)";

} // namespace Engine
