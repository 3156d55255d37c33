#include "Allocations.h"

#include <cmath>

#include "content/templates/Figure.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/TestChain.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

/// How many walkers the floor of an office holds; a floor for more grows with them, to keep them as crowded.
constexpr int kWalkersPerOffice = 100;

/// A floor the size of an office, with 75 desks and 150 zones, grown in both directions by `scale`.
struct Floor {
    explicit Floor(float scale = 1) : scale(scale) {}

    void Build(Object& root) const {
        AddGround(root, Vec2{74, 61} * scale);
        const int desks = int(std::lround(75 * scale * scale));
        const int columns = std::max(1, int(std::lround(9 * scale)));
        const int rows = (desks + columns - 1) / columns;
        for (int i = 0; i < desks; ++i) {
            const Vec3 at{float(i % columns - (columns - 1) / 2.0f) * 8, 0,
                          float(i / columns - (rows - 1) / 2.0f) * 6.5f};
            AddSolid(root.AddChild("desk", at), {3.5f, 1.5f, 2});
            for (const float side : {-2.0f, 2.0f}) AddTrigger(root.AddChild("zone", at + kForward * side), Vec3(2));
        }
    }

    Vec3 Anywhere() const { return {Random::Range(-35.0f, 35.0f) * scale, 0, Random::Range(-29.0f, 29.0f) * scale}; }

    float scale;
};

/// Sends every agent that has arrived somewhere else.
void SendOnwards(const Floor& floor, const std::vector<NavAgent*>& agents) {
    for (NavAgent* agent : agents) {
        if (!agent->HasPath()) agent->SetDestination(floor.Anywhere());
    }
}

/// Apart, so that a profiler can count its calls.
[[gnu::noinline]] void WalkAFrame(TestRuntime& runtime, const Floor& floor, const std::vector<NavAgent*>& agents) {
    SendOnwards(floor, agents);
    runtime.Frames();
}

/// Walkers with animated figures, each sent somewhere else once it arrives, under the game's camera in the middle of
/// the floor. They all set out in the first frame, which is left out.
void WalkingAgents(benchmark::State& state) {
    TestRuntime runtime;
    const Floor floor(std::sqrt(float(state.range()) / kWalkersPerOffice));
    Object& ground = runtime.Spawn([&floor](Object& root) { floor.Build(root); });
    runtime.Spawn([](Object& root) { root.SetPosition({0, 23.4f, -17.2f}).LookAt({0, 1.4f, 0}).Add<Camera>(); });
    std::vector<NavAgent*> agents;
    for (int i = 0; i < state.range(); ++i) {
        Object& walker = AddWalkerBody(ground.AddChild("walker")).Self();
        Quillmont::AddStaffFigure(walker, "paper_helper")
            .SetAnimation(Quillmont::AnimationController::AnimationType::Walk);
        agents.push_back(&walker.Add<NavAgent>());
        agents.back()->Warp(floor.Anywhere());
    }
    SendOnwards(floor, agents);
    runtime.Wait(1);
    for (auto _ : state) WalkAFrame(runtime, floor, agents);
    state.SetComplexityN(state.range());
}
/// Frames counted, not timed, so that an instruction count is the same in every run.
BENCHMARK(WalkingAgents)
    ->RangeMultiplier(2)
    ->Range(10, 800)
    ->Iterations(300)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BuildingTheWalkableMesh(benchmark::State& state) {
    for (auto _ : state) {
        TestRuntime runtime;
        runtime.Spawn([](Object& root) { Floor().Build(root); });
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
