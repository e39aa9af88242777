/*
 * Passes each fuzz input to runBestListFile and aborts on a non-empty result.
 */
#include <cstdlib>

#include "harness/best_list_file_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz_support::runBestListFile(data, size).isEmpty()) std::abort();
    return 0;
}
