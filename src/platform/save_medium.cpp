#include "platform/save_medium.h"

// The real medium's three steps are the system's: save_medium_posix.cpp.

namespace platform {

namespace {

SaveMedium& realMedium() {
    static SaveMedium medium;
    return medium;
}

SaveMedium* currentMedium = nullptr;

}  // namespace

SaveMedium& saveMedium() {
    return currentMedium != nullptr ? *currentMedium : realMedium();
}

// Remembering the previous medium lets scopes nest, provided they end in reverse order.
ScopedSaveMedium::ScopedSaveMedium(SaveMedium& medium) : previous_(currentMedium) {
    currentMedium = &medium;
}

ScopedSaveMedium::~ScopedSaveMedium() {
    currentMedium = previous_;
}

}  // namespace platform
