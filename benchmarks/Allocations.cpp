/*
 * Counts the calls of the global operator new in a counter of each thread. A CountAllocations
 * notes the counter when made and, when destroyed, hands the difference to the benchmark, averaged
 * over its iterations.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Stays 0 under the address sanitizer, where the operator below is left out.
thread_local uint64_t allocations = 0;

} // namespace

// The sanitizers bring an allocator of their own.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
#endif

CountAllocations::CountAllocations(benchmark::State& state) : _state(state), _before(allocations) {}

CountAllocations::~CountAllocations() {
    const auto made = double(allocations - _before);
    _state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
