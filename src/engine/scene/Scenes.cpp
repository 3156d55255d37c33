/*
 * Keeps the list of registered scenes and swaps the current one for another. A request only
 * records the scene in SceneLoader; its Run raises the progress in each Destruction phase and
 * calls Activate once progress reaches 0.9 and nothing holds it. The free functions are a thin
 * front over that one loader and over World, which owns the roots.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float kHeldProgress = 0.9f;
constexpr float kProgressPerFrame = 0.1f;

/// Knows the scenes, and swaps them between frames.
struct SceneLoader final : System {
    struct Scene {
        std::string name;
        std::function<void(Object&)> build;
    };

    std::optional<size_t> IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(scenes, name, &Scene::name);
        return found == scenes.end() ? std::nullopt : std::optional(size_t(found - scenes.begin()));
    }

    // An unknown name raises before anything changes. A new request replaces one that is still
    // pending.
    void Begin(std::string_view name, float startingProgress, bool holdActivation) {
        const auto index = IndexOf(name);
        if (!index) Raise("there is no scene \"{}\"", name);
        next = index;
        progress = startingProgress;
        held = holdActivation;
    }

    void Activate() {
        // The scene is copied because a build that registers scenes can reallocate the list.
        // `next` is emptied first, so a load requested during the build stays pending instead of
        // being wiped.
        const Scene scene = scenes[*std::exchange(next, std::nullopt)];
        progress = 1;
        current = scene.name;
        activating = true;
        Runtime::Get<World>().ReplaceScene(scene.name, scene.build);
        // Walkers plan their first paths in the scene's first frame, which is not to wait for the mesh.
        if (Runtime::Find<Crowd>() && Runtime::Find<PhysicsWorld>()) NavMesh::Current().Refresh();
        // Nor is it to wait for the graphics driver to prepare what it draws with.
        if (RenderWorld* pictures = Runtime::Find<RenderWorld>()) pictures->Rehearse();
        activating = false;
    }

    void Run(Phase phase) override {
        if (phase != Phase::Destruction || !next) return;
        progress = std::min(progress + kProgressPerFrame, kHeldProgress);
        // The equality is exact because std::min returns the constant itself once the sum passes
        // it.
        if (!held && progress == kHeldProgress) Activate();
    }

    std::vector<Scene> scenes;
    std::string current;
    // An index into `scenes`, empty when no load is pending.
    std::optional<size_t> next;
    float progress = 0;
    bool held = false;
    bool activating = false;
};

SceneLoader& Loader() {
    return Runtime::Get<SceneLoader>();
}

} // namespace

void Scenes::Register(std::string name, std::function<void(Object&)> build) {
    // Unique names keep IndexOf unambiguous.
    if (Has(name)) Raise("the scene \"{}\" is registered twice", name);
    Loader().scenes.push_back({std::move(name), std::move(build)});
}

bool Scenes::Has(std::string_view name) {
    return Loader().IndexOf(name).has_value();
}

// The reference points into the list, so a later Register can invalidate it.
const std::string& Scenes::NameAt(int index) {
    if (index < 0 || size_t(index) >= Loader().scenes.size()) Raise("there is no scene {}", index);
    return Loader().scenes[size_t(index)].name;
}

void Scenes::Load(std::string_view name) {
    Loader().Begin(name, kHeldProgress, false);
    // A load asked for while another scene is being activated waits for the next Destruction
    // phase, so activations do not nest.
    if (!Runtime::Current().InFrame() && !Loader().activating) Loader().Activate();
}

void Scenes::LoadHeld(std::string_view name) {
    Loader().Begin(name, 0, true);
}

float Scenes::LoadProgress() {
    return Loader().progress;
}

// Swaps nothing by itself: the next Destruction phase at 0.9 does, and if called earlier, progress
// first climbs there.
void Scenes::AllowActivation() {
    Loader().held = false;
}

const std::string& Scenes::CurrentName() {
    return Loader().current;
}

Object& Scenes::Root() {
    return Runtime::Get<World>().SceneRoot();
}

Object& Scenes::KeptRoot() {
    return Runtime::Get<World>().KeptRoot();
}

} // namespace Engine
