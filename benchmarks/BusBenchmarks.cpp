#include "Allocations.h"
#include "packages/events/Simulation.h"
#include "support/TestRuntime.h"

namespace Corvex {
namespace {

struct Fact final : Simulation::Event<Fact> {
    int amount = 0;
};

void ScheduleAndRunABusMessage(benchmark::State& state) {
    TestRuntime runtime;
    Referable listener;
    int total = 0;
    Fact::OnExecute().Add(listener, [&total](const Fact& fact) { total ^= fact.amount; });
    for (int i = 1; i <= state.range(0); ++i) Simulation::Schedule<Fact>(float(i * 7919 % 1009 + 1));
    // The first message of a kind makes its pool; only what comes after that counts.
    Simulation::Schedule<Fact>();
    Simulation::Tick();

    const CountAllocations count(state);
    for (auto _ : state) {
        Simulation::Schedule<Fact>().amount = 1;
        Simulation::Tick();
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(ScheduleAndRunABusMessage)->ArgName("pending")->Arg(0)->Arg(1000);

} // namespace
} // namespace Corvex
