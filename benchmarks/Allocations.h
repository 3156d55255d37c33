#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

/// Reports the heap allocations made on this thread during its life, per iteration of the benchmark.
class CountAllocations {
public:
    explicit CountAllocations(benchmark::State& state);
    ~CountAllocations();

private:
    benchmark::State& _state;
    uint64_t _before;
};
