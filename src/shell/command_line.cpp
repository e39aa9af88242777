/*
 * Splits a parameter by position alone: "/b2x" gives letter B and value "2x".
 */
#include "shell/command_line.h"

namespace {
constexpr qsizetype kMaximumValueLength = 200;
}

std::optional<Switch> parseSwitch(const QString& parameter) {
    if (parameter.size() < 2) return std::nullopt;
    return Switch{parameter.at(1).toUpper(), parameter.mid(2, kMaximumValueLength)};
}
