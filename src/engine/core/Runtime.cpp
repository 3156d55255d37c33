/*
 * Keeps the one current runtime, the states that it owns and the order in which its systems go
 * through a frame. `Adopt` enters a state by slot in `_states` for lookup and in `_owned` for
 * deletion, and a system in `_systems` as well, from which `Run` and `Tell` call it. Systems are
 * called in the order they were made, each call in a `Guard` of its own.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    if (_current) Raise("there is a runtime already");
    // Set before the first `Get`, which finds the runtime through `Current()`; the clock's initial
    // wall time is read from its options too.
    _current = this;
    Get<Clock>();
    Get<World>();
}

Runtime::~Runtime() {
    Get<World>().DestroyEverything();
    // Newest first, since a state may use those that were made before it.
    while (!_owned.empty()) {
        Owned last = std::move(_owned.back());
        _owned.pop_back();
        // A system leaves the list before it is deleted, while its slot is cleared only
        // afterwards, so its destructor can still find it.
        std::erase(_systems, last.system);
        last.state.reset();
        _states[last.slot] = nullptr;
    }
    _current = nullptr;
}

size_t Runtime::NewSlot() {
    static size_t count = 0;
    return count++;
}

Runtime& Runtime::RaiseMissing() {
    Raise("there is no runtime");
}

void Runtime::Adopt(Owned owned, void* state) {
    // Slot 5 in a table of 2 grows it to 6; the gaps are null, which `Find` reports as not made.
    if (owned.slot >= _states.size()) _states.resize(owned.slot + 1);
    if (_states[owned.slot]) Raise("a state of the runtime was made twice");
    _states[owned.slot] = state;
    if (owned.system) _systems.push_back(owned.system);
    _owned.push_back(std::move(owned));
}

void Runtime::Frame(double seconds, bool draw) {
    _inFrame = true;
    const bool simulate = !_suspended;
    Get<Clock>().StartFrame(seconds, simulate);
    Run(Phase::Input, Phase::Services);
    if (simulate) Simulate();
    Run(Phase::Layout);
    if (draw) Run(Phase::DrawWorld, Phase::Present);
    if (simulate) Run(Phase::EndOfFrame);
    Run(Phase::Destruction, Phase::Commit);
    _inFrame = false;
}

void Runtime::Simulate() {
    Clock& clock = Get<Clock>();
    while (clock.StartFixedStep()) Run(Phase::FixedUpdate, Phase::AfterPhysics);
    Run(Phase::FirstFrame, Phase::Particles);
}

void Runtime::Draw() {
    Run(Phase::Layout, Phase::Present);
}

void Runtime::DrawUnseen() {
    Run(Phase::Layout, Phase::DrawUi);
}

void Runtime::Run(Phase first, Phase last) {
    for (int phase = int(first); phase <= int(last); ++phase) Run(Phase(phase));
}

void Runtime::Run(Phase phase) {
    // By index, because a system may bring another into being.
    for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->Run(phase); });
}

void Runtime::Tell(void (System::*event)()) {
    for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { (_systems[i]->*event)(); });
}

void Runtime::Pause() {
    Tell(&System::OnPause);
    Tell(&System::OnSave);
}

void Runtime::Resume() {
    Tell(&System::OnResume);
}

void Runtime::Quit() {
    // Saving comes last, so it includes what quitting and the destruction of the scenes have
    // changed.
    Tell(&System::OnQuit);
    Get<World>().DestroyEverything();
    Tell(&System::OnSave);
}

} // namespace Engine
