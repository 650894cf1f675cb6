#pragma once
#include <cstdint>

namespace glz_bench {

// Heap allocations made through operator new since the program started. The bench binary
// replaces the global operator new to count them; benches read the count around a step.
std::uint64_t AllocationCount();

}  // namespace glz_bench
