// The game's benchmarks, in milliseconds, on the real code and the real assets. Drawing cases open a
// 1280x720 window (the offscreen driver when there is no display) and wait for the GPU every frame.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
