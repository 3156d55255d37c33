#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Light;
class Renderer;

/// Knows every renderer that is showing. When a picture is wanted it binds and clears the frame and draws the world as
/// the main camera sees it; until then nothing touches the graphics device.
class RenderWorld final : public System {
public:
    void Run(Phase phase) override;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void SetLight(Light& light);
    void SceneryChanged() { _sceneryStale = true; }
    /// Where GL has started, draws the present picture, world and UI, once, unseen, so that its textures are loaded and
    /// the graphics driver prepares the programs and drawing states of its first frame before that frame is due. A
    /// runtime that never draws stays without GL.
    void Rehearse();
    /// What the last picture held.
    const DrawList& LastPicture() const { return _list; }
    /// An empty picture of the main camera as it stands now, to ask what it would see: with its shadow, anything within
    /// bounds that it does not `SeesShadowOf` stays out of the picture. Null without a camera.
    const DrawList* Sight();

private:
    void Draw();
    void Paint(const Camera& camera);
    void MergeScenery();

    std::vector<Renderer*> _renderers;
    ChunkedMesh _scenery;
    Lighting LightingNow() const;

    Ref<Light> _light;
    DrawList _list;
    /// Empty, for its view; taken again whenever the camera or the sun moves.
    DrawList _sight;
    Mat4 _sightProjection{0};
    Vec3 _sightToLight = kZero;
    bool _sceneryStale = false;
};

} // namespace Engine
