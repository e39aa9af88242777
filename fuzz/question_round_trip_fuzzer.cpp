/*
 * Runs one round trip per input and aborts on a reported fault.
 */
#include <cstdlib>

#include "harness/question_round_trip_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz_support::runQuestionRoundTrip(data, size).isEmpty()) std::abort();
    return 0;
}
