/*
 * Keeps the list of showing renderers and draws them through the main camera in the DrawWorld
 * phase. Each renderer adds itself to one draw list, which the Painter then turns into pixels.
 * Merged scenery outlives the frame and is rebuilt before a picture only after SceneryChanged.
 */
#include "engine/render/RenderWorld.h"

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"

namespace Engine {

void RenderWorld::Run(Phase phase) {
    if (phase == Phase::DrawWorld) Draw();
}

void RenderWorld::Add(Renderer& renderer) {
    renderer._slot = _renderers.size();
    _renderers.push_back(&renderer);
}

// The last renderer takes the freed slot, which needs no search but changes the order. The
// renderer must be in the list, since its slot is used unchecked.
void RenderWorld::Remove(Renderer& renderer) {
    _renderers[renderer._slot] = _renderers.back();
    _renderers.back()->_slot = renderer._slot;
    _renderers.pop_back();
}

void RenderWorld::SetLight(Light& light) {
    _light = light;
}

void RenderWorld::Rehearse() {
    if (!Display::HasGl()) return;
    // Put back afterwards, so that the unseen picture does not count in the statistics.
    const DrawStats counted = Runtime::Get<DrawStats>();
    Runtime::Current().DrawUnseen();
    Display::Finish();
    Runtime::Get<DrawStats>() = counted;
}

void RenderWorld::Draw() {
    const Ref<Camera> camera = Camera::Main();
    Display::StartPicture();
    Painter::Clear(camera ? camera->background : Color::Hex(0));
    if (camera) Paint(*camera);
    // Text and controls, drawn after the world, are smooth by themselves.
    Display::SmoothEdges();
}

const DrawList* RenderWorld::Sight() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const Mat4 projection = camera->ViewProjection();
    const Lighting lighting = LightingNow();
    // The stored projection starts as all zeros, which no working camera has, so the first call
    // fills the list.
    if (projection != _sightProjection || lighting.toLight != _sightToLight) {
        _sight.Begin(camera->GetView(), lighting);
        _sightProjection = projection;
        _sightToLight = lighting.toLight;
    }
    return &_sight;
}

Lighting RenderWorld::LightingNow() const {
    return _light && _light->IsRunning() ? Lighting(*_light) : Lighting();
}

void RenderWorld::Paint(const Camera& camera) {
    // However many changes came since the last picture, they cost one merge.
    if (std::exchange(_sceneryStale, false)) MergeScenery();
    _list.Begin(camera.GetView(), LightingNow());
    _list.SetScenery(_scenery);
    for (const Renderer* renderer : _renderers) Guard([&] { renderer->Draw(_list); });
    Runtime::Get<Painter>().Paint(_list);
}

// Places and tints are baked in here, so a later change to a batched mesh shows only after
// SceneryChanged.
void RenderWorld::MergeScenery() {
    Mesh all;
    for (const Renderer* renderer : _renderers)
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer); mesh && mesh->IsBatched())
            all.Add(*mesh->_mesh, mesh->Self().WorldMatrix(), mesh->Tint());
    _scenery = ChunkedMesh(all);
}

} // namespace Engine
