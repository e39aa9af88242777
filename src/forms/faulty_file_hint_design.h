#pragma once

#include "platform/form.h"

namespace forms {

// The designer's line under the command buttons that names the fault a file was opened
// with, and the button beside it that lists every fault. Both hidden until such a file is
// opened.
struct FaultyFileHint {
    explicit FaultyFileHint(platform::Form& form);

    platform::Control& faultyFileHint;
    platform::Control& faultyFileCheck;
};

}  // namespace forms
