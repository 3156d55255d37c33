#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

/// Times each frame on the wall clock, which is where a wait for the disk shows, and reports the mean, the p99 and
/// the worst: the frames that fold the store's log come seldom and may take longer than the rest.
class FrameClock {
public:
    template <class Work>
    void Time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        _frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        if (_frames.empty()) return;
        std::ranges::sort(_frames);
        double sum = 0;
        for (const double ms : _frames) sum += ms;
        state.counters["frameMs"] = sum / double(_frames.size());
        state.counters["frameMsP99"] = _frames[size_t(std::ceil(double(_frames.size()) * 0.99)) - 1];
        state.counters["worstFrameMs"] = _frames.back();
        state.counters["framesOver2Ms"] = double(std::ranges::count_if(_frames, [](double ms) { return ms > 2; }));
    }

private:
    std::vector<double> _frames;
};

/// A frame of paying into a price zone, which changes the balance and the part paid.
void StoreCommit(benchmark::State& state) {
    TestRuntime runtime;
    FrameClock clock;
    int paid = 0;
    for (auto _ : state) {
        clock.Time([&] {
            Store::SetInt("paid", ++paid);
            Store::SetInt("balance", -paid);
            runtime.Frames();
        });
    }
    clock.Report(state);
}
BENCHMARK(StoreCommit)->Unit(benchmark::kMicrosecond)->Iterations(5000);

/// A frame of buying an upgrade: the balance in the store and the level in the save file, committed as one.
void StoreCommitWithTheSaveFile(benchmark::State& state) {
    TestRuntime runtime;
    FrameClock clock;
    int level = 0;
    for (auto _ : state) {
        clock.Time([&] {
            Store::SetInt("balance", -++level);
            Files::Write("Data", fmt::format("{:<600}", level));
            runtime.Frames();
        });
    }
    clock.Report(state);
}
BENCHMARK(StoreCommitWithTheSaveFile)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
} // namespace Engine
