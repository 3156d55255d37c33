#include "Allocations.h"
#include "content/templates/Stacks.h"
#include "game/kernel/Office1Model.h"
#include "game/player/Player.h"
#include "game/stacks/ItemPools.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

constexpr Vec2 kThumb{270, 700};

void Load(Play& play, PaperHolder& hands, int sheets) {
    while (hands.Count() < sheets) hands.Push(Simulation::GetModel<Office1Model>().paperPool->Request());
    play.Wait(1);
}

/// A whole frame of the office while the player runs in circles; the load costs what it adds to that with none.
void CarryingSheets(benchmark::State& state) {
    Play play;
    Load(play, *Scenes::Find<Player>()->_paperHolder, int(state.range()));
    play.Press(kThumb);
    float angle = 0;
    const CountAllocations count(state);
    for (auto _ : state) {
        angle += 0.08f;
        play.Move(kThumb + 50.0f * Vec2(std::cos(angle), std::sin(angle)));
    }
}
BENCHMARK(CarryingSheets)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

/// A whole frame of the office while the top sheet of 50 keeps leaving and landing, which relinks the chain.
void ExchangingASheet(benchmark::State& state) {
    Play play;
    PaperHolder& hands = *Scenes::Find<Player>()->_paperHolder;
    Load(play, hands, 50);
    int frame = 0;
    const CountAllocations count(state);
    for (auto _ : state) {
        if (frame++ % 20 == 0) hands.Push(hands.Pop());
        play.Frames();
    }
}
BENCHMARK(ExchangingASheet)->Unit(benchmark::kMicrosecond);

/// One sheet from the pool to a table, on to a desk and back to the pool, with the frame that moves it.
void TransferringASheet(benchmark::State& state) {
    Play play;
    auto& table = AddStack<PaperHolder>(Scenes::Root(), "table", kZero, "paper_column");
    auto& desk = AddStack<PaperHolder>(Scenes::Root(), "desk", kForward, "paper_column");
    const auto transfer = [&] {
        table.Push(Simulation::GetModel<Office1Model>().paperPool->Request());
        desk.Push(table.Pop());
        play.Frames();
        if (desk.Count() == 20) {
            while (desk.PopDestroy()) {
            }
        }
    };
    for (int warming = 0; warming < 100; ++warming) transfer();
    const CountAllocations count(state);
    for (auto _ : state) transfer();
}
BENCHMARK(TransferringASheet)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quillmont
