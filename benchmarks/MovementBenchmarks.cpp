#include "Allocations.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "support/TestChain.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

/// A floor the size of an office, with 75 desks and 150 zones.
void BuildFloor(Object& root) {
    AddGround(root, {74, 61});
    for (int i = 0; i < 75; ++i) {
        const Vec3 at{float(i % 9) * 8 - 32, 0, float(i / 9) * 6.5f - 26};
        AddSolid(root.AddChild("desk", at), {3.5f, 1.5f, 2});
        for (const float side : {-2.0f, 2.0f}) AddTrigger(root.AddChild("zone", at + kForward * side), Vec3(2));
    }
}

Vec3 Anywhere() {
    return {Random::Range(-35.0f, 35.0f), 0, Random::Range(-29.0f, 29.0f)};
}

void WalkingAgents(benchmark::State& state) {
    TestRuntime runtime;
    Object& floor = runtime.Spawn(BuildFloor);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < state.range(); ++i) {
        agents.push_back(&AddWalkerBody(floor.AddChild("walker")).Self().Add<NavAgent>());
        agents.back()->Warp(Anywhere());
    }
    for (auto _ : state) {
        for (NavAgent* agent : agents) {
            if (!agent->HasPath()) agent->SetDestination(Anywhere());
        }
        runtime.Frames();
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(WalkingAgents)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Complexity()->Unit(benchmark::kMicrosecond);

void BuildingTheWalkableMesh(benchmark::State& state) {
    for (auto _ : state) {
        TestRuntime runtime;
        runtime.Spawn(BuildFloor);
        benchmark::DoNotOptimize(NavMesh::Current().Nearest(kZero));
    }
}
BENCHMARK(BuildingTheWalkableMesh)->Unit(benchmark::kMillisecond);

void SwayingChain(benchmark::State& state) {
    TestRuntime runtime;
    TestChain chain(int(state.range()));
    runtime.Wait(1);
    const CountAllocations count(state);
    for (auto _ : state) {
        chain.Drive();
        runtime.Frames();
    }
}
BENCHMARK(SwayingChain)->Arg(10)->Arg(50)->Arg(108)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
