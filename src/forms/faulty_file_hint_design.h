#pragma once

#include "platform/form.h"

namespace forms {

// The designer's notice under the command buttons that names the fault a file was opened
// with, and the button in it that lists every fault. All hidden until such a file is opened.
struct FaultyFileHint {
    explicit FaultyFileHint(platform::Form& form);

    platform::Control& faultyFileFrame;
    platform::Control& faultyFileHint;
    platform::Control& faultyFileCheck;
};

}  // namespace forms
