#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

/// Owns every object and makes every component callback. Only the engine and its tools use it directly; the game goes
/// through `Object`, `Component`, `Template` and `Scenes`.
class World final : public System {
public:
    World();

    Object& SceneRoot() const { return *_sceneRoot; }
    Object& KeptRoot() const { return *_keptRoot; }

    /// Runs `build` on `root` with all callbacks held back, then lets them run. If it fails, nothing of it stays.
    Object& Build(Object& parent, std::string name, const std::function<void(Object&)>& build);
    /// An object that is never activated, so that what is built on it gets no callbacks.
    std::unique_ptr<Object> NewDraftRoot();
    /// Destroys the scene's objects now, builds the next, and tells the kept objects.
    void ReplaceScene(const std::string& name, const std::function<void(Object&)>& build);
    void DestroyEverything();

    void Admit(Component& component);
    void RefreshActivity(Object& object);
    void RefreshRunning(Component& component);
    void DestroyLater(Object& object) { _doomedObjects.push_back(object); }
    void RemoveLater(Component& component) { _doomedComponents.push_back(component); }

    /// Changes whenever an object gets another parent or another place among its siblings.
    uint64_t TreeVersion() const { return _treeVersion; }
    void TreeChanged() { ++_treeVersion; }
    size_t ObjectCount() const;

    void Run(Phase phase) override;
    void OnPause() override { TellAll(&Component::OnPause); }
    void OnResume() override { TellAll(&Component::OnResume); }
    void OnQuit() override { TellAll(&Component::OnQuit); }

    Scheduler scheduler;

private:
    struct Entry {
        uint64_t order;
        Ref<Component> component;
    };
    /// The components that one per-frame callback goes to.
    struct Loop {
        std::vector<Entry> entries;
        bool sorted = true;
    };
    class Batch;

    static void Call(Component& component, void (Component::*callback)());
    void UpdateFlags(Object& object);
    void Gather(const Object& object);
    void Create(Component& component);
    void RunLoop(Component::Loop loop, void (Component::*callback)());
    void TellAll(void (Component::*callback)());
    void DestroyNow(Object& object);
    void DestroyChildren(Object& root);
    void Retire(Component& component);
    void DestroyDoomed();

    std::unique_ptr<Object> _sceneRoot, _keptRoot;
    std::array<Loop, Component::kLoopCount> _loops;
    std::vector<Entry> _batches; ///< A stack, since a callback may start another round of callbacks.
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    uint64_t _componentsMade = 0;
    uint64_t _treeVersion = 0;
};

} // namespace Engine
