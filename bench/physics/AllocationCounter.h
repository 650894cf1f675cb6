#pragma once
#include <cstdint>

namespace glz_bench {

// Heap allocations made through operator new since the program started. The bench binary
// replaces the global operator new to count them; benches read the count around a step.
std::uint64_t AllocationCount();
// Whether the count moves when something is allocated, so a bench reporting no allocations
// knows it is not reading a dead counter.
bool AllocationsAreCounted();

}  // namespace glz_bench
