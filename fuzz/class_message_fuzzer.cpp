/*
 * Aborts on any fault text from runClassMessages, so libFuzzer reports that input.
 */
#include <cstdlib>

#include "harness/class_message_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz_support::runClassMessages(data, size).isEmpty()) std::abort();
    return 0;
}
