/*
 * Turns a DrawList into GL draws by planning, uploading and then drawing. The planners fill
 * `_opaqueCalls` and `_blendedCalls` with ranges of indices, either into geometry kept on the GPU
 * between pictures or into the stream and quads that Paint writes anew. Those two are uploaded
 * after the last planner has added to them and before the first draw. An opaque call has two
 * counts, `casting` for the shadow map and `count` for the picture, and a zero leaves it out of
 * that pass.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/render/Shaders.h"

namespace Engine {
namespace {

constexpr long kFewestInstances = 12;
constexpr int kPictureUnit = 0;
constexpr int kShadowUnit = 1;
constexpr float kShadowSlopeBias = 1;

using Item = DrawList::Item;
using QuadVertex = DrawList::QuadVertex;

std::unique_ptr<GpuMesh> MakeGpuMesh(GpuMesh::Layout instance = {0, {}}) {
    return std::make_unique<GpuMesh>(GpuMesh::Layout{sizeof(Mesh::Vertex),
                                                     {{3, Attribute::kFloats, offsetof(Mesh::Vertex, position)},
                                                      {3, Attribute::kFloats, offsetof(Mesh::Vertex, normal)},
                                                      {4, Attribute::kBytes, offsetof(Mesh::Vertex, color)},
                                                      {4, Attribute::kBytes, offsetof(Mesh::Vertex, light)}}},
                                     instance);
}

Shader MeshShader(std::string_view defines) {
    return {kMeshVertexShader, kMeshFragmentShader, defines};
}

/// A mirrored instance would be wound the wrong way round.
bool CanBeInstanced(const Item& item) {
    // The winding is set for a whole call, so a mirrored instance among others would lose its
    // front faces; a scale of (-1, 1, 1) has a determinant of -1 and goes to the stream. Patterned
    // items have no instanced shader.
    return !item.pattern.texture && glm::determinant(glm::mat3(item.placement)) >= 0;
}

} // namespace

Painter::Painter()
    : _plain(MeshShader("")),
      _instanced(MeshShader("#define INSTANCED")),
      _patterned(MeshShader("#define TEXTURED")),
      _plainDepth(MeshShader("#define DEPTH_ONLY")),
      _instancedDepth(MeshShader("#define DEPTH_ONLY\n#define INSTANCED")),
      _quadShader(kQuadVertexShader, kQuadFragmentShader),
      _gpuStream(MakeGpuMesh()),
      _gpuQuads({sizeof(QuadVertex),
                 {{3, Attribute::kFloats, offsetof(QuadVertex, position)},
                  {2, Attribute::kFloats, offsetof(QuadVertex, uv)},
                  {4, Attribute::kBytes, offsetof(QuadVertex, color)}}}) {}

void Painter::Clear(Color background) {
    // glClear heeds the scissor box and the depth mask, so either one left over from earlier
    // drawing could keep old pixels or depths.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Painter::Paint(DrawList& list) {
    // A count of 1 means that the map's own key is the mesh's last owner, so its GPU geometry can
    // go. Holding the key also keeps a new mesh from turning up at an address still in the map.
    for (auto* resident : {&_resident, &_residentCasters})
        std::erase_if(*resident, [](const auto& entry) { return entry.first.use_count() == 1; });
    _stream.Clear();
    PlanOpaque(list);
    PlanBlended(list);
    _gpuStream->Upload(std::as_bytes(std::span(_stream.vertices)), _stream.indices);
    _gpuQuads.Upload(std::as_bytes(std::span(list._quads)), _quadIndices);

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // Must come before SetUniforms, which reads the matrix that fitting the shadow map works out.
    PaintShadows(list);
    SetUniforms(list);
    Run(_opaqueCalls);

    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha. Blended calls are tested against the
    // opaque depths but write none, so they do not hide one another.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    Run(_blendedCalls);

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Callers clear `_sorted` and `_loose` first and may put items that cannot be instanced straight
// into `_loose`. With 30 casting and 5 other items of one mesh, and `alike` telling them apart,
// the 30 become one instanced call and the 5 join `_loose`.
template <class Alike, class Instanced>
void Painter::Group(Alike alike, Instanced instanced) {
    std::ranges::sort(_sorted, {}, [&](const Item* item) { return std::tuple(item->mesh, alike(*item), item); });
    for (auto first = _sorted.begin(); first != _sorted.end();) {
        const auto last = std::find_if(first, _sorted.end(), [&](auto item) {
            return item->mesh != (*first)->mesh || alike(*item) != alike(**first);
        });
        if (last - first >= kFewestInstances)
            instanced(std::span<const Item* const>(first, last));
        else
            _loose.insert(_loose.end(), first, last);
        first = last;
    }
    // Back into the list's order, which is the same in every run.
    std::ranges::sort(_loose);
}

void Painter::PlanOpaque(DrawList& list) {
    _opaqueCalls.clear();
    _sorted.clear();
    _loose.clear();
    for (const Item& item : list._items)
        if (!item.pattern.texture) (CanBeInstanced(item) ? _sorted : _loose).push_back(&item);
    // Casting is one count for the whole call, so items that cast and items that do not cannot
    // share one.
    Group([](const Item& item) { return item.casts; }, [&](auto items) { PlanInstanced(items, false); });
    PlanStreamed(_loose, {});

    // Reuses `_sorted` and `_loose`, so it must wait until the loose items above are in the
    // stream.
    PlanShadowOnly(list);
    PlanScenery(list);
    for (const Item& item : list._items)
        if (const Item* one = &item; item.pattern.texture) PlanStreamed({&one, 1}, item.pattern);
}

void Painter::PlanInstanced(std::span<const Item* const> items, bool shadowOnly) {
    _instances.clear();
    for (const Item* item : items) {
        // GLM stores columns; once transposed, the first three vectors are the rows that hold the
        // whole of an affine placement, and the fourth, (0, 0, 0, 1), need not be sent.
        const Mat4 rows = glm::transpose(item->placement);
        _instances.push_back({{rows[0], rows[1], rows[2]}, ToBytes(item->tint)});
    }
    Call& call = _opaqueCalls.emplace_back(ResidentCall(*items.front()->mesh, true, shadowOnly));
    call.geometry->UploadInstances(std::as_bytes(std::span(_instances)));
    call.instances = items.size();
    if (shadowOnly) call.count = 0;
    if (!items.front()->casts) call.casting = 0;
}

void Painter::PlanStreamed(std::span<const Item* const> items, Pattern pattern) {
    const size_t first = _stream.indices.size();
    const auto append = [&](int layer, auto chosen) {
        for (const Item* item : items)
            if (chosen(*item)) _stream.Append(item->mesh->GetLayer(layer), item->placement, item->tint);
        return _stream.indices.size() - first;
    };
    // The order of the three appends matters: indices that cast come first, so one start serves
    // both passes. With 300 that cast, 60 from items that do not and 90 shadowless, `casting` is
    // 300 and `count` 450.
    const size_t casting = append(Mesh::kCasting, [](const Item& item) { return item.casts; });
    append(Mesh::kCasting, [](const Item& item) { return !item.casts; });
    const size_t count = append(Mesh::kShadowless, [](const Item&) { return true; });
    _opaqueCalls.push_back(
        {pattern.texture ? &_patterned : &_plain, _gpuStream.get(), first, count, casting, 1, pattern});
}

void Painter::PlanShadowOnly(const DrawList& list) {
    _sorted.clear();
    _loose.clear();
    for (const Item& item : list._shadowOnly) (CanBeInstanced(item) ? _sorted : _loose).push_back(&item);
    Group([](const Item&) { return true; }, [&](auto items) { PlanInstanced(items, true); });
    const size_t first = _stream.indices.size();
    for (const Item* item : _loose) _stream.Append(item->mesh->GetLayer(Mesh::kCasting), item->placement, {});
    _opaqueCalls.push_back({&_plain, _gpuStream.get(), first, 0, _stream.indices.size() - first});
}

void Painter::PlanScenery(const DrawList& list) {
    if (list._seenScenery.empty() && list._castingScenery.empty()) return;
    GpuMesh* geometry = ResidentCall(*list._scenery, false).geometry;
    for (const auto [first, count] : list._seenScenery) _opaqueCalls.push_back({&_plain, geometry, first, count});
    for (const auto [first, count] : list._castingScenery) _opaqueCalls.push_back({&_plain, geometry, first, 0, count});
}

void Painter::PlanBlended(DrawList& list) {
    _blendedCalls.clear();
    _quadIndices.clear();
    // Blending needs the far runs first: at equal `order`, a depth of 9 goes before 4, and
    // `sequence` settles ties.
    std::ranges::sort(list._blended, {}, [](auto& run) { return std::tuple(run.order, -run.depth, run.sequence); });
    for (const DrawList::Blended& run : list._blended) {
        if (run.texture) {
            PlanQuads(run);
            continue;
        }
        const Item& item = list._blendedItems[run.first];
        const size_t first = _stream.indices.size();
        // A tint below full alpha fades the mesh's opaque layers too, so all layers are blended;
        // otherwise blending starts at the translucent one.
        for (int layer = item.tint.a < 1 ? 0 : Mesh::kTranslucent; layer < Mesh::kLayerCount; ++layer)
            _stream.Append(item.mesh->GetLayer(layer), item.placement, item.tint);
        AddBlendedCall({&_plain, _gpuStream.get(), first, _stream.indices.size() - first});
    }
}

void Painter::PlanQuads(const DrawList::Blended& run) {
    const size_t first = _quadIndices.size();
    // The vertices stay in the list's order, and the indices alone follow the sorted runs. Quad 2
    // has vertices 8 to 11 and gives 8, 9, 10, 8, 10, 11.
    for (size_t quad = run.first; quad < run.first + run.count; ++quad)
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(uint32_t(4 * quad) + corner);
    AddBlendedCall({&_quadShader, &_gpuQuads, first, _quadIndices.size() - first, 0, 1, {run.texture}});
}

// Neighbours with the same texture, or with none, lie back to back in the same indices, so the
// last call can simply grow: 6 indices from 0 and 12 from 6 become 18 from 0. Runs with another
// between them stay apart, which keeps the order of blending.
void Painter::AddBlendedCall(const Call& call) {
    if (!_blendedCalls.empty() && _blendedCalls.back().pattern.texture == call.pattern.texture)
        _blendedCalls.back().count += call.count;
    else
        _blendedCalls.push_back(call);
}

Painter::Call Painter::ResidentCall(const Mesh& mesh, bool instanced, bool shadowOnly) {
    const Mesh::Layer &casting = mesh.GetLayer(Mesh::kCasting), &shadowless = mesh.GetLayer(Mesh::kShadowless);
    // Shadow-only geometry has a map of its own, so that its instances do not replace those
    // uploaded for the same mesh in the picture. The mesh must be owned by a shared_ptr, or
    // shared_from_this throws.
    std::unique_ptr<GpuMesh>& geometry = (shadowOnly ? _residentCasters : _resident)[mesh.shared_from_this()];
    if (!geometry) {
        geometry = instanced ? MakeGpuMesh({sizeof(Instance),
                                            {{4, Attribute::kFloats, 0},
                                             {4, Attribute::kFloats, sizeof(Vec4)},
                                             {4, Attribute::kFloats, 2 * sizeof(Vec4)},
                                             {4, Attribute::kBytes, offsetof(Instance, tint)}}})
                             : MakeGpuMesh();
        // Casting indices come first so that a shorter count from the same start draws the shadow.
        // The upload is not repeated while the mesh stays in the map, so a mesh must not change
        // after its first use.
        Mesh::Layer joined = casting;
        joined.Append(shadowless, Mat4(1), {});
        geometry->Upload(std::as_bytes(std::span(joined.vertices)), joined.indices);
    }
    return {instanced ? &_instanced : &_plain, geometry.get(), 0, casting.indices.size() + shadowless.indices.size(),
            casting.indices.size()};
}

void Painter::PaintShadows(const DrawList& list) {
    GLint target = 0, viewport[4] = {};
    // Saved here and put back at the end, as the shadow map is drawn with a framebuffer and
    // viewport of its own.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);

    _shadowMap.Fit(list._view, list._lighting.toLight);
    _shadowMap.BeginDrawing();
    for (const Shader* shader : {&_plainDepth, &_instancedDepth}) {
        shader->Use();
        shader->Set("viewProjection", _shadowMap.ViewProjection());
    }
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depths back in proportion to the surface's slope as the light sees it, so that
    // slanting surfaces do not shade themselves in stripes; one that faces the light squarely is
    // not moved.
    glPolygonOffset(kShadowSlopeBias, 0);
    DrawStats& stats = Runtime::Get<DrawStats>();
    for (const Call& call : _opaqueCalls) {
        if (call.casting == 0 || !list._lighting.shadows) continue;
        (call.shader == &_instanced ? _instancedDepth : _plainDepth).Use();
        call.geometry->Draw(call.first, call.casting, call.instances);
        ++stats.drawCalls;
        stats.shadowTriangles += long(call.casting / 3 * call.instances);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);

    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void Painter::SetUniforms(const DrawList& list) const {
    const Lighting& lighting = list._lighting;
    for (const Shader* shader : {&_plain, &_instanced, &_patterned, &_quadShader}) {
        shader->Use();
        shader->Set("viewProjection", list._view.ViewProjection());
        shader->Set("toShadowMap", _shadowMap.ToMap());
        shader->Set("shadowTexel", _shadowMap.TexelSize());
        shader->Set("toLight", lighting.toLight);
        shader->Set("lightColor", Vec3(lighting.color.Vector() / lighting.white.Vector()));
        shader->Set("shadowMap", kShadowUnit);
        shader->Set("picture", kPictureUnit);
    }
    _shadowMap.Depths().Bind(kShadowUnit);
    glActiveTexture(GL_TEXTURE0);
}

void Painter::Run(const std::vector<Call>& calls) const {
    DrawStats& stats = Runtime::Get<DrawStats>();
    for (const Call& call : calls) {
        if (call.count == 0) continue;
        call.shader->Use();
        if (call.pattern.texture) call.pattern.texture->Bind(kPictureUnit);
        if (call.shader == &_patterned) _patterned.Set("tileSize", call.pattern.tileSize);
        (call.shader == &_quadShader ? glDisable : glEnable)(GL_CULL_FACE);
        call.geometry->Draw(call.first, call.count, call.instances);
        ++stats.drawCalls;
        stats.triangles += long(call.count / 3 * call.instances);
    }
}

} // namespace Engine
