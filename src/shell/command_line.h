#pragma once

#include <QString>
#include <optional>

// One command-line parameter split into its switch letter (upper case) and value; nothing
// when the parameter holds no switch. The first character is dropped, whatever it is.
struct Switch {
    QChar letter;
    QString value;
};
std::optional<Switch> parseSwitch(const QString& parameter);
