#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"

namespace Engine {

/// Turns a draw list into pixels with few draw calls. A mesh that occurs many times is instanced, all other moving
/// meshes are merged into one stream each frame, and scenery stays in graphics memory.
class Painter {
public:
    Painter();

    /// Empties the bound target.
    static void Clear(Color background);

    /// Paints over the bound target, within its viewport; the caller clears it. Leaves the depths in place,
    /// premultiplied blending on, and depth test and face culling off.
    void Paint(DrawList& list);

private:
    struct Instance {
        Vec4 rows[3];
        Bytes4 tint;
    };
    /// From `first` on, `count` indices go into the picture and `casting` into the shadow map.
    struct Call {
        const Shader* shader;
        GpuMesh* geometry;
        size_t first, count, casting = 0, instances = 1;
        Pattern pattern = {};
    };

    void PlanOpaque(DrawList& list);
    /// Sorts `_sorted` and instances each long enough run of one mesh that `alike` does not tell apart; the rest go
    /// into `_loose`, in the list's order.
    template <class Alike, class Instanced>
    void Group(Alike alike, Instanced instanced);
    void PlanInstanced(std::span<const DrawList::Item* const> items, bool shadowOnly);
    void PlanStreamed(std::span<const DrawList::Item* const> items, Pattern pattern);
    void PlanShadowOnly(const DrawList& list);
    void PlanScenery(const DrawList& list);
    void PlanBlended(DrawList& list);
    void PlanQuads(const DrawList::Blended& run);
    void AddBlendedCall(const Call& call);
    Call ResidentCall(const Mesh& mesh, bool instanced, bool shadowOnly = false);

    void PaintShadows(const DrawList& list);
    void SetUniforms(const DrawList& list) const;
    void Run(const std::vector<Call>& calls) const;

    Shader _plain, _instanced, _patterned, _plainDepth, _instancedDepth, _quadShader;
    ShadowMap _shadowMap;
    std::unique_ptr<GpuMesh> _gpuStream;
    GpuMesh _gpuQuads;
    /// Those drawn only into the shadow map keep instances of their own, since the same mesh may be seen elsewhere.
    std::unordered_map<SharedMesh, std::unique_ptr<GpuMesh>> _resident, _residentCasters;

    // Refilled every frame.
    std::vector<const DrawList::Item*> _sorted, _loose;
    std::vector<Instance> _instances;
    Mesh::Layer _stream;
    std::vector<uint32_t> _quadIndices;
    std::vector<Call> _opaqueCalls, _blendedCalls;
};

} // namespace Engine
