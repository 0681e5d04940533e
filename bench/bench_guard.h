#pragma once

// What every bench stands on (each bench program links bench_guard.cpp):
//
//   - a memory limit: a watcher thread, started before main, ends the process with a message
//     when its resident size passes 2 GiB (ORVANE_BENCH_MEMORY_MIB sets another), so a bench
//     that grows without bound fails at once instead of taking the machine's memory;
//   - a failure instead of a figure when what a bench measures is empty: requireRows marks the
//     benchmark failed when the grid it times holds no rows, and the program then ends with
//     status 1.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench_guard {

// False, with the benchmark marked failed, when `rows` is 0.
bool requireRows(benchmark::State &state, std::int64_t rows,
                 const char *what = "the grid shows no rows");

} // namespace bench_guard
