/*
 * Decides which components run, and makes their callbacks in creation order. A change of activity
 * first updates the flags down the tree and gathers the components of the objects that changed;
 * only then do the calls start, so a callback finds the whole tree already switched. Components
 * that start running are entered in the lists that the frame phases go through. Destruction that
 * was put off waits for its own phase.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

size_t CountBelow(const Object& object) {
    size_t count = object.Children().size();
    for (const Object* child : object.Children()) count += CountBelow(*child);
    return count;
}

} // namespace

/// The components that one round of callbacks goes to, in creation order, fixed before the first of them runs.
class World::Batch {
public:
    // Takes a slice of the shared stack: with five entries there and three added by `fill`, it
    // holds 5 to 7. A batch started by a callback begins at 8 and cuts the stack back to 8, so
    // batches must end in reverse order.
    template <class Fill>
    Batch(World& world, Fill fill) : _stack(world._batches), _begin(_stack.size()) {
        fill();
        _end = _stack.size();
        std::ranges::sort(_stack.begin() + ptrdiff_t(_begin), _stack.end(), {}, &Entry::order);
    }
    ~Batch() { _stack.resize(_begin); }

    template <class Visit>
    void ForEach(Visit visit) const {
        // Goes by index, since a callback may grow the stack and move its storage. A component
        // destroyed by an earlier callback is skipped.
        for (size_t i = _begin; i < _end; ++i) {
            if (Component* component = _stack[i].component.Get()) visit(*component);
        }
    }

private:
    std::vector<Entry>& _stack;
    size_t _begin, _end;
};

World::World() : _sceneRoot(new Object("scene", nullptr)), _keptRoot(new Object("kept", nullptr)) {}

void World::Call(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (const std::exception& error) {
        Errors::Report(component.Describe() + ": " + error.what());
    }
}

Object& World::Build(Object& parent, std::string name, const std::function<void(Object&)>& build) {
    // Owned here until the release, so an exception from `build` deletes the half-built tree.
    // Standard exceptions from the callbacks end in Call and do not undo it.
    std::unique_ptr<Object> root(&parent.AddChild(std::move(name)));
    root->_building = true;
    // Must be off before the refresh, which acts only on a change: if it were already on, no
    // callback would run.
    root->_activeInHierarchy = false;
    build(*root);
    root->_building = false;
    RefreshActivity(*root);
    return *root.release();
}

std::unique_ptr<Object> World::NewDraftRoot() {
    std::unique_ptr<Object> root(new Object("draft", nullptr));
    root->_building = true;
    root->_activeInHierarchy = false;
    return root;
}

void World::ReplaceScene(const std::string& name, const std::function<void(Object&)>& build) {
    DestroyChildren(*_sceneRoot);
    // DestroyChildren leaves the old root marked as dying, which would keep all below it inactive.
    _sceneRoot = NewDraftRoot();
    _sceneRoot->name = name;
    // A scene that fails half way still starts, so that the error can be seen beside what was built.
    Guard([&] { build(*_sceneRoot); });
    _sceneRoot->_building = false;
    RefreshActivity(*_sceneRoot);
    Batch(*this, [&] { Gather(*_keptRoot); }).ForEach([&](Component& component) {
        if (component._created) Guard([&] { component.OnSceneLoaded(name); });
    });
}

void World::DestroyEverything() {
    DestroyChildren(*_sceneRoot);
    DestroyChildren(*_keptRoot);
    for (Object* root : {_sceneRoot.get(), _keptRoot.get()}) {
        while (!root->_children.empty()) delete root->_children.back();
    }
}

size_t World::ObjectCount() const {
    return CountBelow(*_sceneRoot) + CountBelow(*_keptRoot);
}

void World::Gather(const Object& object) {
    for (Component* component : object._components) _batches.push_back({component->_order, component});
    for (const Object* child : object._children) Gather(*child);
}

void World::Admit(Component& component) {
    component._order = ++_componentsMade;
    Create(component);
    RefreshRunning(component);
}

void World::UpdateFlags(Object& object) {
    const bool active = object._active && !object._building && !object._dying &&
                        (!object._parent || object._parent->_activeInHierarchy);
    if (std::exchange(object._activeInHierarchy, active) == active) return;
    for (Component* component : object._components) _batches.push_back({component->_order, component});
    for (Object* child : object._children) UpdateFlags(*child);
}

void World::RefreshActivity(Object& object) {
    // Both rounds use the same batch: with new components A and B, both get OnCreated before A
    // gets OnEnabled. The second round reads the state again, so one that was disabled meanwhile
    // is not enabled.
    const Batch changed(*this, [&] { UpdateFlags(object); });
    if (object._activeInHierarchy) {
        changed.ForEach([this](Component& component) { Create(component); });
    } else {
        changed.ForEach([](Component& component) { component.StopAllRoutines(); });
    }
    changed.ForEach([this](Component& component) { RefreshRunning(component); });
}

void World::Create(Component& component) {
    if (component._created || !component._object->_activeInHierarchy) return;
    // Set before the call, so that a refresh started from inside OnCreated does not create it
    // twice.
    component._created = true;
    Call(component, &Component::OnCreated);
}

void World::RefreshRunning(Component& component) {
    const bool running =
        component._created && component._enabled && !component._dying && component._object->_activeInHierarchy;
    if (std::exchange(component._running, running) == running) return;
    if (!running) {
        component._enabledSpan.Renew();
        return Call(component, &Component::OnDisabled);
    }
    for (size_t i = 0; i < _loops.size(); ++i) {
        // A component switched off and on between two passes still has its entry, and must not get
        // a second.
        if (!component._wanted[i] || std::exchange(component._listed[i], true)) continue;
        Loop& loop = _loops[i];
        // After an entry with order 7, adding 9 keeps the list sorted; adding 4 marks it for
        // sorting at the next pass.
        loop.sorted &= loop.entries.empty() || loop.entries.back().order < component._order;
        loop.entries.push_back({component._order, component});
    }
    Call(component, &Component::OnEnabled);
}

void World::Run(Phase phase) {
    switch (phase) {
        case Phase::FirstFrame:
            // A first frame may bring more components into being; theirs come before any update too.
            while (!_loops[Component::kFirstFrame].entries.empty()) {
                RunLoop(Component::kFirstFrame, &Component::OnFirstFrame);
            }
            break;
        case Phase::FixedUpdate: return RunLoop(Component::kFixedUpdate, &Component::OnFixedUpdate);
        case Phase::Update: return RunLoop(Component::kUpdate, &Component::OnUpdate);
        case Phase::LateUpdate: return RunLoop(Component::kLateUpdate, &Component::OnLateUpdate);
        case Phase::Destruction: return DestroyDoomed();
        default: return scheduler.Run(phase);
    }
}

void World::RunLoop(Component::Loop which, void (Component::*callback)()) {
    Loop& loop = _loops[which];
    if (!std::exchange(loop.sorted, true)) std::ranges::sort(loop.entries, {}, &Entry::order);
    const bool isFirstFrame = which == Component::kFirstFrame;
    // The count is fixed at the start, so components entered during the pass wait for the next
    // one.
    for (size_t i = 0, count = loop.entries.size(); i < count; ++i) {
        Component* component = loop.entries[i].component.Get();
        if (!component || !component->_running) continue;
        // Every other callback waits for the first frame.
        if (component->_wanted[Component::kFirstFrame] != isFirstFrame) continue;
        component->_wanted[Component::kFirstFrame] = false;
        Call(*component, callback);
    }
    std::erase_if(loop.entries, [which](const Entry& entry) {
        Component* component = entry.component.Get();
        if (!component) return true;
        // Keeps the flag true to the list: a component dropped here while disabled can be listed
        // again by RefreshRunning.
        component->_listed[which] = component->_running && component->_wanted[which];
        return !component->_listed[which];
    });
}

void World::TellAll(void (Component::*callback)()) {
    const Batch all(*this, [&] {
        Gather(*_keptRoot);
        Gather(*_sceneRoot);
    });
    all.ForEach([callback](Component& component) {
        if (component._created) Call(component, callback);
    });
}

void World::Retire(Component& component) {
    if (component._created && !std::exchange(component._destroyed, true)) Call(component, &Component::OnDestroyed);
}

void World::DestroyChildren(Object& root) {
    // The mark makes the refresh send OnDisabled to what still runs. Then the created components
    // get OnDestroyed, and deletion starts only after that, so these callbacks can still reach the
    // rest of the tree.
    root._dying = true;
    RefreshActivity(root);
    Batch(*this, [&] { Gather(root); }).ForEach([this](Component& component) { Retire(component); });
    while (!root._children.empty()) delete root._children.back();
}

void World::DestroyNow(Object& object) {
    DestroyChildren(object);
    delete &object;
}

void World::DestroyDoomed() {
    // By index, because the callbacks may doom more.
    for (size_t objects = 0, components = 0;
         objects < _doomedObjects.size() || components < _doomedComponents.size();) {
        // Objects go first, also those doomed meanwhile. A child doomed along with its parent is
        // gone by its turn, and its reference gives null.
        if (objects < _doomedObjects.size()) {
            if (Object* object = _doomedObjects[objects++].Get()) DestroyNow(*object);
        } else if (Component* component = _doomedComponents[components++].Get()) {
            component->_dying = true;
            RefreshRunning(*component);
            Retire(*component);
            std::erase(component->_object->_components, component);
            delete component;
        }
    }
    _doomedObjects.clear();
    _doomedComponents.clear();
}

} // namespace Engine
