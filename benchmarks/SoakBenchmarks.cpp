#include <benchmark/benchmark.h>

#include "support/Soak.h"

namespace Quillmont {
namespace {

constexpr int kStretchSeconds = 600;
constexpr int kStretches = 12;

/// Two hours of game time. Fails if anyone stalls for ten minutes, or if what the scene holds creeps up.
void TwoHoursUnattended(benchmark::State& state) {
    for (auto _ : state) {
        Soak soak(uint64_t(state.range(0)));
        std::optional<Soak::Census> settled;
        for (int i = 0; i < kStretches; ++i) {
            const Soak::Stretch stretch = soak.Run(kStretchSeconds);
            // The first stretch begins with an empty office.
            if (i == 1) settled = stretch.least;
            std::vector<std::string> faults = stretch.stalled;
            if (settled && faults.empty()) faults = stretch.least.GrownSince(*settled);
            if (stretch.tallestPile > Soak::kTallestPile)
                faults.push_back(fmt::format("{} piled up on {}", stretch.tallestPile, stretch.tallestPileAt));
            if (soak.play.TakeErrors() > 0) faults.push_back(Errors::Last());
            if (!faults.empty()) return state.SkipWithError(fmt::format("stretch {}: {}", i + 1, faults[0]).c_str());

            state.counters["objects"] = double(stretch.least.objects);
            state.counters["goods"] = double(stretch.least.goods);
            state.counters["tallestPile"] = std::max<double>(state.counters["tallestPile"], stretch.tallestPile);
            state.counters["routines"] = double(stretch.least.routines);
            state.counters["subscriptions"] = double(stretch.least.subscriptions);
        }
    }
}
BENCHMARK(TwoHoursUnattended)->ArgName("seed")->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Quillmont
