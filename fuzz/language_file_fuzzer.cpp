/*
 * Passes each input to runLanguageFile and aborts on a reported fault.
 */
#include <cstdlib>

#include "harness/language_file_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz_support::runLanguageFile(data, size).isEmpty()) std::abort();
    return 0;
}
