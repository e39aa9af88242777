// The benchmarks' main: Google Benchmark's, and then the Qt application some of them made is
// destroyed before the exit, so that a run ends with exit code 0 whatever ran or was skipped.
#include <benchmark/benchmark.h>

#include "window_harness.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::applicationSlot().reset();
    return 0;
}
