#include <benchmark/benchmark.h>

#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

/// A frame of paying into a price zone, which changes the balance and the part paid.
void StoreCommit(benchmark::State& state) {
    TestRuntime runtime;
    int paid = 0;
    for (auto _ : state) {
        Store::SetInt("paid", ++paid);
        Store::SetInt("balance", -paid);
        runtime.Frames();
    }
}
BENCHMARK(StoreCommit)->Unit(benchmark::kMicrosecond);

/// A frame of buying an upgrade: the balance in the store and the level in the save file, committed as one.
void StoreCommitWithTheSaveFile(benchmark::State& state) {
    TestRuntime runtime;
    int level = 0;
    for (auto _ : state) {
        Store::SetInt("balance", -++level);
        Files::Write("Data", fmt::format("{:<600}", level));
        runtime.Frames();
    }
}
BENCHMARK(StoreCommitWithTheSaveFile)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
