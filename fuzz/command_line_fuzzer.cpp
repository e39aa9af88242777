/*
 * Aborts, which the fuzzer records as a crash, when runCommandLine's result is non-empty.
 */
#include <cstdlib>

#include "harness/command_line_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz_support::runCommandLine(data, size).isEmpty()) std::abort();
    return 0;
}
