/*
 * Times simulated frames with many walking figures or many jumping sheets, and reports their heap
 * allocations. Both let a second of play pass before counting, which keeps the cost of setting up
 * out of the figures.
 */
#include "Allocations.h"

#include "content/templates/Figure.h"
#include "engine/motion/Tween.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

void WalkingFigures(benchmark::State& state) {
    TestRuntime runtime;
    for (int i = 0; i < state.range(0); ++i) {
        AddStaffFigure(Scenes::Root().AddChild("walker"), "paper_helper")
            .SetAnimation(AnimationController::AnimationType::Walk);
    }
    runtime.Wait(1);
    const CountAllocations count(state);
    for (auto _ : state) runtime.Frames();
}
BENCHMARK(WalkingFigures)->Arg(30)->Unit(benchmark::kMicrosecond);

// Each finished jump starts the next, without end. The callback holds a reference, so the sheet
// must outlive its tween.
void Hop(Object& sheet) {
    Tween::Jump(sheet, kUp, 1, 1, 0.2f).OnComplete([&sheet] { Hop(sheet); });
}

void HoppingSheets(benchmark::State& state) {
    TestRuntime runtime;
    for (int i = 0; i < state.range(0); ++i) Hop(Scenes::Root().AddChild("sheet"));
    runtime.Wait(1);
    const CountAllocations count(state);
    for (auto _ : state) runtime.Frames();
}
BENCHMARK(HoppingSheets)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quillmont
