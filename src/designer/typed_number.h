#pragma once

#include <cstdint>

namespace designer {

// Where the number in FragenPointer leads, for a file of count questions.
struct TypedTarget {
    std::int32_t number = 1;
    // The target is the entry just past the file's end, which the file grows by.
    bool grows = false;
};

// A number past the file counts as its last question, except the one right after it, which
// the file grows by while the store has room; a number below 1 counts as question 1. The
// target is always an entry of the store, and never lies past the end of the file unless
// the file grows by it.
TypedTarget resolveTypedNumber(std::int32_t typed, std::int32_t count);

}  // namespace designer
