#include "Allocations.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

struct Sleeper final : Component {
    Routine Sleep() { co_await Seconds(1e9f); }
};

/// A frame with that many objects that do nothing, every tenth of which has a sleeping routine.
void IdleObjects(benchmark::State& state) {
    TestRuntime run;
    for (int i = 0; i < state.range(); ++i) {
        Object& object = Scenes::Root().AddChild("idle", {float(i % 100), 0, float(i / 100)});
        AddModel(object, "items/cash");
        auto& sleeper = object.Add<Sleeper>();
        if (i % 10 == 0) sleeper.StartRoutine(sleeper.Sleep());
    }
    run.Wait(1);
    const CountAllocations count(state);
    for (auto _ : state) run.Frames();
}
BENCHMARK(IdleObjects)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
