#pragma once

#include <QString>
#include <optional>

#include "ui/application.h"

namespace test_support {

// A value of the running program by name (question, designer or game state); nothing when
// there is no such value.
std::optional<QString> programVariable(const Application& application, const QString& name);

}  // namespace test_support
